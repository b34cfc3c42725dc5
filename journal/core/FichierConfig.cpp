#include "journal/core/FichierConfig.h"

#include "journal/core/TexteUtf8.h"

#include <QFileInfo>
#include <QIODevice>

#include <SimpleIni.h>

#include <optional>
#include <string>

namespace {
const char* const SectionData = "Data";
const char* const CleNom = "Nom";
const char* const SectionAide = "Aide";
const char* const CleDemarrage = "Demarrage";

// The file's bytes when it is an INI text; nothing when it cannot be read or is not one.
std::optional<QByteArray> LireTexte(const QString& chemin, const AccesFichiers& acces)
{
    const std::unique_ptr<QIODevice> fichier = acces.ouvrirLecture(chemin);
    QByteArray octets;
    if (!fichier || !LireTout(*fichier, octets) || octets.contains('\0') || !EstUtf8(octets.constData(), octets.size()))
        return std::nullopt;
    return octets;
}

struct Ini {
    CSimpleIniA ini{true, false, false}; // UTF-8, one value per key, no multi-line values
    Ini() { ini.SetSpaces(false); }
};

bool EstCommentaire(const QByteArray& ligne)
{
    const QByteArray t = ligne.trimmed();
    return t.startsWith(';') || t.startsWith('#');
}

// The comment lines that close the file: the INI library keeps a comment only with
// the entry that follows it, so these would be lost on saving.
QByteArray CommentairesFinaux(const QByteArray& texte)
{
    const QList<QByteArray> lignes = texte.split('\n');
    qsizetype debut = lignes.size();
    while (debut > 0 && (lignes[debut - 1].trimmed().isEmpty() || EstCommentaire(lignes[debut - 1])))
        --debut;
    QByteArray resultat;
    for (qsizetype i = debut; i < lignes.size(); ++i) {
        QByteArray ligne = lignes[i];
        if (ligne.endsWith('\r'))
            ligne.chop(1);
        if (EstCommentaire(ligne))
            resultat += ligne + '\n';
    }
    return resultat;
}
} // namespace

LectureConfig LireFichierConfig(const QString& chemin, const AccesFichiers& acces)
{
    LectureConfig lecture;
    if (!QFileInfo::exists(chemin))
        return lecture;
    const std::optional<QByteArray> texte = LireTexte(chemin, acces);
    Ini ini;
    if (!texte || ini.ini.LoadData(texte->constData(), static_cast<size_t>(texte->size())) < 0) {
        lecture.etat = LectureConfig::Etat::Illisible;
        return lecture;
    }
    lecture.etat = LectureConfig::Etat::Lu;
    lecture.nom = QString::fromUtf8(ini.ini.GetValue(SectionData, CleNom, ""));
    const char* demarrage = ini.ini.GetValue(SectionAide, CleDemarrage, "");
    lecture.aideFermee = demarrage[0] == '\0' || demarrage[0] == '1';
    return lecture;
}

AccesFichiers::Ecriture SauverFichierConfig(const QString& chemin, const QString& nom, bool aideFermee,
                                            const AccesFichiers& acces)
{
    Ini ini;
    QByteArray finaux;
    if (QFileInfo::exists(chemin)) {
        if (const std::optional<QByteArray> texte = LireTexte(chemin, acces)) {
            if (ini.ini.LoadData(texte->constData(), static_cast<size_t>(texte->size())) < 0)
                ini.ini.Reset();
            else
                finaux = CommentairesFinaux(*texte);
        }
    }
    ini.ini.SetValue(SectionData, CleNom, nom.toUtf8().constData());
    ini.ini.SetValue(SectionAide, CleDemarrage, aideFermee ? "1" : "0");
    std::string sortie;
    if (ini.ini.Save(sortie, false) < 0)
        return AccesFichiers::Ecriture::EcritureImpossible;
    QByteArray contenu = QByteArray::fromStdString(sortie);
    if (!finaux.isEmpty() && !contenu.endsWith(finaux)) {
        if (!contenu.endsWith('\n'))
            contenu += '\n';
        contenu += finaux;
    }
    return acces.remplacer(chemin, contenu);
}
