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

bool EstTexteIni(const QByteArray& octets)
{
    return !octets.contains('\0') && EstUtf8(octets.constData(), octets.size());
}

// The file's bytes; nothing when it cannot be read.
std::optional<QByteArray> LireOctets(const QString& chemin, const AccesFichiers& acces)
{
    const std::unique_ptr<QIODevice> fichier = acces.ouvrirLecture(chemin);
    QByteArray octets;
    if (!fichier || !LireTout(*fichier, octets))
        return std::nullopt;
    return octets;
}

struct Ini {
    CSimpleIniA ini{true, false, false}; // UTF-8, one value per key, no multi-line values
    Ini() { ini.SetSpaces(false); }
    bool charger(const QByteArray& octets)
    {
        return EstTexteIni(octets) && ini.LoadData(octets.constData(), static_cast<size_t>(octets.size())) >= 0;
    }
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

LectureConfig InterpreterConfig(const QByteArray& octets)
{
    LectureConfig lecture;
    Ini ini;
    if (!ini.charger(octets)) {
        lecture.etat = LectureConfig::Etat::Illisible;
        return lecture;
    }
    lecture.etat = LectureConfig::Etat::Lu;
    lecture.nom = QString::fromUtf8(ini.ini.GetValue(SectionData, CleNom, ""));
    const char* demarrage = ini.ini.GetValue(SectionAide, CleDemarrage, "");
    lecture.aideFermee = demarrage[0] == '\0' || demarrage[0] == '1';
    return lecture;
}

QByteArray ComposerConfig(const QByteArray* existant, const QString& nom, bool aideFermee)
{
    Ini ini;
    QByteArray finaux;
    if (existant) {
        if (ini.charger(*existant))
            finaux = CommentairesFinaux(*existant);
        else
            ini.ini.Reset();
    }
    ini.ini.SetValue(SectionData, CleNom, nom.toUtf8().constData());
    ini.ini.SetValue(SectionAide, CleDemarrage, aideFermee ? "1" : "0");
    std::string sortie;
    if (ini.ini.Save(sortie, false) < 0)
        return {};
    QByteArray contenu = QByteArray::fromStdString(sortie);
    if (!finaux.isEmpty() && !contenu.endsWith(finaux)) {
        if (!contenu.endsWith('\n'))
            contenu += '\n';
        contenu += finaux;
    }
    return contenu;
}

LectureConfig LireFichierConfig(const QString& chemin, const AccesFichiers& acces)
{
    if (!QFileInfo::exists(chemin))
        return {};
    const std::optional<QByteArray> octets = LireOctets(chemin, acces);
    if (!octets) {
        LectureConfig lecture;
        lecture.etat = LectureConfig::Etat::Illisible;
        return lecture;
    }
    return InterpreterConfig(*octets);
}

AccesFichiers::Ecriture SauverFichierConfig(const QString& chemin, const QString& nom, bool aideFermee,
                                            const AccesFichiers& acces)
{
    std::optional<QByteArray> existant;
    if (QFileInfo::exists(chemin))
        existant = LireOctets(chemin, acces);
    const QByteArray contenu = ComposerConfig(existant ? &*existant : nullptr, nom, aideFermee);
    if (contenu.isEmpty())
        return AccesFichiers::Ecriture::EcritureImpossible;
    return acces.remplacer(chemin, contenu);
}
