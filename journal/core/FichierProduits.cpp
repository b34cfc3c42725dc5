#include "journal/core/FichierProduits.h"

#include "journal/core/TexteUtf8.h"

#include <QIODevice>
#include <QStringDecoder>

namespace {
constexpr qint64 TailleBloc = 64 * 1024;

// Cuts bytes into lines as they come, keeping the non-empty ones, until ten are
// found or Ctrl-Z is met.
class DecoupeurLignes {
public:
    // False once nothing more is to be read.
    bool ajouter(QByteArrayView bloc)
    {
        for (const char octet : bloc) {
            if (octet == FinFichier) {
                terminerLigne();
                m_fini = true;
                return false;
            }
            const bool cr = octet == '\r';
            if (cr || (octet == '\n' && !m_apresCR))
                terminerLigne();
            else if (octet != '\n')
                m_ligne.append(octet);
            m_apresCR = cr;
            if (m_fini)
                return false;
        }
        return true;
    }

    // A read error: the line it cut short takes no entry.
    void abandonnerLigne() { m_ligne.clear(); }

    QStringList terminer()
    {
        if (!m_fini)
            terminerLigne();
        while (m_noms.size() < NbProduits)
            m_noms.append(QString());
        return m_noms;
    }

private:
    void terminerLigne()
    {
        if (!m_ligne.isEmpty() && m_noms.size() < NbProduits)
            m_noms.append(m_decodeur.decode(m_ligne));
        m_ligne.clear();
        if (m_noms.size() >= NbProduits)
            m_fini = true;
    }

    // Each line on its own; a byte-order mark stays the first character of its name.
    QStringDecoder m_decodeur{QStringDecoder::Utf8,
                              QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom};
    QStringList m_noms;
    QByteArray m_ligne;
    bool m_apresCR = false;
    bool m_fini = false;
};
} // namespace

QStringList DecouperProduits(const QByteArray& contenu)
{
    DecoupeurLignes decoupeur;
    decoupeur.ajouter(contenu);
    return decoupeur.terminer();
}

QByteArray ComposerProduits(const QStringList& produits)
{
    QByteArray contenu;
    for (int i = 0; i < NbProduits; ++i) {
        QByteArray nom = i < produits.size() ? produits.at(i).toUtf8() : QByteArray();
        nom.replace('\r', ' ').replace('\n', ' ').replace(FinFichier, ' ');
        contenu += nom;
        contenu += "\r\n";
    }
    return contenu;
}

QStringList LireFichierProduits(const QString& chemin, const AccesFichiers& acces)
{
    DecoupeurLignes decoupeur;
    if (const std::unique_ptr<QIODevice> fichier = acces.ouvrirLecture(chemin)) {
        // Read by blocks: only the first ten names matter, however large the file.
        QByteArray bloc(TailleBloc, Qt::Uninitialized);
        for (;;) {
            const qint64 n = fichier->read(bloc.data(), TailleBloc);
            if (n < 0)
                decoupeur.abandonnerLigne();
            if (n <= 0 || !decoupeur.ajouter(QByteArrayView(bloc.constData(), n)))
                break;
        }
    }
    return decoupeur.terminer();
}

bool EcrireFichierProduits(const QString& chemin, const QStringList& produits, const AccesFichiers& acces)
{
    return acces.remplacer(chemin, ComposerProduits(produits)) == AccesFichiers::Ecriture::Reussie;
}
