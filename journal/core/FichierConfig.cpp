#include "journal/core/FichierConfig.h"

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
const char* const SectionPatient = "Patient";
const char* const CleNaissance = "Naissance";
const char* const SectionRapport = "Rapport";
const char* const CleNorme = "Norme";
const char* const CleHorsTension = "HorsTension";
const char* const SectionRappels = "Rappels";
const char* const CleMatin = "Matin";
const char* const CleSoir = "Soir";
const char* const CleActifs = "Actifs";
const char* const CleSession = "Session";
const char* const CleSemaine = "Semaine";
const char* const CleVisite = "Visite";

// The INI library reads lines of bytes, whatever their encoding, up to a NUL byte.
// Bytes that are not UTF-8 (a comment written in Latin-1) are kept as they are.
bool EstTexteIni(const QByteArray& octets) { return !octets.contains('\0'); }

// The file's bytes; nothing when it cannot be read.
std::optional<QByteArray> LireOctets(const QString& chemin, const AccesFichiers& acces)
{
    const std::unique_ptr<QIODevice> fichier = acces.ouvrirLecture(chemin);
    QByteArray octets;
    if (!fichier || !LireTout(*fichier, octets))
        return std::nullopt;
    return octets;
}

bool EstFinLigne(char c) { return c == '\n' || c == '\r'; }

// The text of a line after its leading blanks, as the INI library sees it.
QByteArrayView SansBlancsInitiaux(QByteArrayView ligne)
{
    while (!ligne.isEmpty() && (ligne.front() == ' ' || ligne.front() == '\t'))
        ligne = ligne.sliced(1);
    return ligne;
}

// A section line without its closing bracket: the INI library takes the lines after
// it into the section's name, and the file would grow by a line at every save. Such
// a line is kept as a comment.
QByteArray SansSectionOuverte(const QByteArray& texte)
{
    QByteArray resultat;
    resultat.reserve(texte.size() + 16);
    qsizetype debut = 0;
    while (debut < texte.size()) {
        qsizetype fin = debut;
        while (fin < texte.size() && !EstFinLigne(texte[fin]))
            ++fin;
        const QByteArrayView ligne(texte.constData() + debut, fin - debut);
        if (SansBlancsInitiaux(ligne).startsWith('[') && !ligne.contains(']'))
            resultat += ';';
        resultat += ligne;
        for (debut = fin; debut < texte.size() && EstFinLigne(texte[debut]); ++debut)
            resultat += texte[debut];
    }
    return resultat;
}

struct Ini {
    CSimpleIniA ini{true, false, false}; // UTF-8, one value per key, no multi-line values
    Ini() { ini.SetSpaces(false); }
    // `texte` is the file's text once SansSectionOuverte has been through it.
    bool charger(const QByteArray& texte)
    {
        return EstTexteIni(texte) && ini.LoadData(texte.constData(), static_cast<size_t>(texte.size())) >= 0;
    }
};

bool EstCommentaire(QByteArrayView ligne)
{
    const QByteArrayView t = SansBlancsInitiaux(ligne);
    return t.startsWith(';') || t.startsWith('#');
}

// The lines of the text, cut at CR and at LF as the INI library cuts them.
QList<QByteArrayView> Lignes(const QByteArray& texte)
{
    QList<QByteArrayView> lignes;
    qsizetype debut = 0;
    for (qsizetype i = 0; i <= texte.size(); ++i)
        if (i == texte.size() || EstFinLigne(texte[i])) {
            lignes.append(QByteArrayView(texte.constData() + debut, i - debut));
            debut = i + 1;
        }
    return lignes;
}

// The comment lines that close the file: the INI library keeps a comment only with
// the entry that follows it, so these would be lost on saving.
QByteArray CommentairesFinaux(const QByteArray& texte)
{
    const QList<QByteArrayView> lignes = Lignes(texte);
    qsizetype debut = lignes.size();
    while (debut > 0 && (SansBlancsInitiaux(lignes[debut - 1]).isEmpty() || EstCommentaire(lignes[debut - 1])))
        --debut;
    QByteArray resultat;
    for (qsizetype i = debut; i < lignes.size(); ++i)
        if (EstCommentaire(lignes[i])) {
            resultat += lignes[i];
            resultat += '\n';
        }
    return resultat;
}
// A value as the file keeps it: on one line, without blanks at its ends (the INI
// library would drop them on reading).
QString ValeurSurUneLigne(const QString& valeur) { return valeur.simplified(); }

// Sets one key of the reports to `valeur`, or takes it out when `valeur` is empty.
// A key that already reads as `valeur` keeps its bytes (a name edited by hand, in
// another encoding or with two blanks, is not rewritten at every close).
void Regler(CSimpleIniA& ini, const char* section, const char* cle, const QString& valeur)
{
    const QString voulue = ValeurSurUneLigne(valeur);
    const char* actuelle = ini.GetValue(section, cle, nullptr);
    if (ValeurSurUneLigne(QString::fromUtf8(actuelle ? actuelle : "")) == voulue)
        return;
    if (voulue.isEmpty())
        ini.Delete(section, cle, true);
    else
        ini.SetValue(section, cle, voulue.toUtf8().constData());
}

// The file's text, its closing comments (`finaux`) kept; empty when it cannot be composed.
QByteArray Texte(Ini& ini, const QByteArray& finaux)
{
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
} // namespace

LectureConfig InterpreterConfig(const QByteArray& octets)
{
    LectureConfig lecture;
    Ini ini;
    if (!ini.charger(SansSectionOuverte(octets))) {
        lecture.etat = LectureConfig::Etat::Illisible;
        return lecture;
    }
    lecture.etat = LectureConfig::Etat::Lu;
    lecture.nom = QString::fromUtf8(ini.ini.GetValue(SectionData, CleNom, ""));
    const char* demarrage = ini.ini.GetValue(SectionAide, CleDemarrage, "");
    lecture.aideFermee = demarrage[0] == '\0' || demarrage[0] == '1';
    const auto valeur = [&ini](const char* section, const char* cle) {
        return ValeurSurUneLigne(QString::fromUtf8(ini.ini.GetValue(section, cle, "")));
    };
    lecture.rapport = {valeur(SectionPatient, CleNom), valeur(SectionPatient, CleNaissance),
                       valeur(SectionRapport, CleNorme), valeur(SectionRapport, CleHorsTension)};
    lecture.rappels = {valeur(SectionRappels, CleMatin),   valeur(SectionRappels, CleSoir),
                       valeur(SectionRappels, CleActifs),  valeur(SectionRappels, CleSession),
                       valeur(SectionRappels, CleSemaine), valeur(SectionRappels, CleVisite)};
    return lecture;
}

QByteArray ComposerConfig(const QByteArray* existant, const QString& nom, bool aideFermee,
                          const ReglagesRapport* rapport, const ReglagesRappelsIni* rappels)
{
    Ini ini;
    QByteArray finaux;
    if (existant) {
        const QByteArray texte = SansSectionOuverte(*existant);
        if (ini.charger(texte))
            finaux = CommentairesFinaux(texte);
        else
            ini.ini.Reset();
    }
    ini.ini.SetValue(SectionData, CleNom, nom.toUtf8().constData());
    ini.ini.SetValue(SectionAide, CleDemarrage, aideFermee ? "1" : "0");
    if (rapport) {
        Regler(ini.ini, SectionPatient, CleNom, rapport->nom);
        Regler(ini.ini, SectionPatient, CleNaissance, rapport->naissance);
        Regler(ini.ini, SectionRapport, CleNorme, rapport->norme);
        Regler(ini.ini, SectionRapport, CleHorsTension, rapport->horsTension);
    }
    if (rappels) {
        Regler(ini.ini, SectionRappels, CleMatin, rappels->matin);
        Regler(ini.ini, SectionRappels, CleSoir, rappels->soir);
        Regler(ini.ini, SectionRappels, CleActifs, rappels->actifs);
        Regler(ini.ini, SectionRappels, CleSession, rappels->session);
        Regler(ini.ini, SectionRappels, CleSemaine, rappels->semaine);
        Regler(ini.ini, SectionRappels, CleVisite, rappels->visite);
    }
    return Texte(ini, finaux);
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
                                            const AccesFichiers& acces, const ReglagesRapport* rapport,
                                            const ReglagesRappelsIni* rappels)
{
    std::optional<QByteArray> existant;
    if (QFileInfo::exists(chemin))
        existant = LireOctets(chemin, acces);
    const QByteArray contenu = ComposerConfig(existant ? &*existant : nullptr, nom, aideFermee, rapport, rappels);
    if (contenu.isEmpty())
        return AccesFichiers::Ecriture::EcritureImpossible;
    // The file already says all this (every closing that changed no setting): it is
    // left as it is rather than written again and synced to the disk.
    if (existant && *existant == contenu)
        return AccesFichiers::Ecriture::Reussie;
    return acces.remplacer(chemin, contenu);
}

QString LireValeurConfig(const QString& chemin, const AccesFichiers& acces, const char* section, const char* cle)
{
    if (!QFileInfo::exists(chemin))
        return {};
    const std::optional<QByteArray> octets = LireOctets(chemin, acces);
    Ini ini;
    if (!octets || !ini.charger(SansSectionOuverte(*octets)))
        return {};
    return ValeurSurUneLigne(QString::fromUtf8(ini.ini.GetValue(section, cle, "")));
}

AccesFichiers::Ecriture SauverValeursConfig(const QString& chemin, const AccesFichiers& acces, const char* section,
                                            const std::vector<std::pair<const char*, QString>>& valeurs)
{
    Ini ini;
    QByteArray finaux;
    if (QFileInfo::exists(chemin)) {
        const std::optional<QByteArray> octets = LireOctets(chemin, acces);
        if (!octets)
            return AccesFichiers::Ecriture::EcritureImpossible;
        const QByteArray texte = SansSectionOuverte(*octets);
        if (!ini.charger(texte))
            return AccesFichiers::Ecriture::EcritureImpossible;
        finaux = CommentairesFinaux(texte);
    }
    for (const auto& [cle, valeur] : valeurs)
        Regler(ini.ini, section, cle, valeur);
    const QByteArray contenu = Texte(ini, finaux);
    if (contenu.isEmpty())
        return AccesFichiers::Ecriture::EcritureImpossible;
    return acces.remplacer(chemin, contenu);
}
