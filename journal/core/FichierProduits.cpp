#include "journal/core/FichierProduits.h"

#include "journal/core/TexteUtf8.h"

#include <QIODevice>
#include <QStringDecoder>

namespace {
constexpr qint64 TailleBloc = 64 * 1024;

// The name a line's bytes hold, the line on its own: a byte-order mark stays its
// first character; bytes that are not UTF-8 become U+FFFD.
QString DecoderNom(const QByteArray& ligne)
{
    QStringDecoder decodeur(QStringDecoder::Utf8,
                            QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decodeur.decode(ligne);
}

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

    ProduitsLus terminer()
    {
        if (!m_fini)
            terminerLigne();
        while (m_lus.noms.size() < NbProduits) {
            m_lus.noms.append(QString());
            m_lus.octets.append(QByteArray());
        }
        return m_lus;
    }

private:
    void terminerLigne()
    {
        if (!m_ligne.isEmpty() && m_lus.noms.size() < NbProduits) {
            m_lus.noms.append(DecoderNom(m_ligne));
            m_lus.octets.append(m_ligne);
            if (!EstUtf8(m_ligne.constData(), m_ligne.size()))
                ++m_lus.nomsMalCodes;
        }
        m_ligne.clear();
        if (m_lus.noms.size() >= NbProduits)
            m_fini = true;
    }

    ProduitsLus m_lus;
    QByteArray m_ligne;
    bool m_apresCR = false;
    bool m_fini = false;
};
} // namespace

ProduitsLus DecouperProduitsLus(const QByteArray& contenu)
{
    DecoupeurLignes decoupeur;
    decoupeur.ajouter(contenu);
    return decoupeur.terminer();
}

QStringList DecouperProduits(const QByteArray& contenu) { return DecouperProduitsLus(contenu).noms; }

QByteArray ComposerProduits(const QStringList& produits, const QList<QByteArray>& octetsLus)
{
    QByteArray contenu;
    for (int i = 0; i < NbProduits; ++i) {
        const QString texte = i < produits.size() ? produits.at(i) : QString();
        // A name nobody changed goes back as the bytes it was read from, whatever
        // their encoding: reading them had turned foreign bytes into U+FFFD.
        const bool inchange =
            i < octetsLus.size() && !octetsLus.at(i).isEmpty() && DecoderNom(octetsLus.at(i)) == texte;
        QByteArray nom = inchange ? octetsLus.at(i) : texte.toUtf8();
        nom.replace('\r', ' ').replace('\n', ' ').replace(FinFichier, ' ');
        contenu += nom;
        contenu += "\r\n";
    }
    return contenu;
}

ProduitsLus LireProduitsLus(const QString& chemin, const AccesFichiers& acces)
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

QStringList LireFichierProduits(const QString& chemin, const AccesFichiers& acces)
{
    return LireProduitsLus(chemin, acces).noms;
}

bool EcrireFichierProduits(const QString& chemin, const QStringList& produits, const AccesFichiers& acces,
                           const QList<QByteArray>& octetsLus)
{
    return acces.remplacer(chemin, ComposerProduits(produits, octetsLus)) == AccesFichiers::Ecriture::Reussie;
}
