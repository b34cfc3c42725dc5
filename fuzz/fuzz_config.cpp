// The settings reader on any bytes, and the writer over them: the two keys and the
// reports' keys written read back as written, and writing the same values again soon
// changes nothing more.
#include "Exiger.h"
#include "journal/core/FichierConfig.h"
#include "support/LectureMemoire.h"

#include <cstdint>
#include <iterator>

namespace {
// Data file paths as users have them: blanks, commas, semicolons, backslashes,
// an equals sign, accents.
const QString Noms[] = {
    QStringLiteral("/home/moi/SyDiCardo.dat"),
    QStringLiteral("/home/moi/Mes documents/tension, 2024; été/journal.dat"),
    QStringLiteral("C:\\Program Files\\SyDiCardo\\SyDiCardo.dat"),
    QStringLiteral("/srv/a=b#c/[Data]/Nom.dat"),
};

// The reports' settings as the windows hand them over: empty, a name with the INI
// syntax's signs and blanks to run together, a guideline word.
const ReglagesRapport Rapports[] = {
    {},
    {QStringLiteral("Jeanne Martin-Lefèvre"), QStringLiteral("03/04/1950"), QStringLiteral("ESC2024")},
    {QStringLiteral(" ; [Patient]  Nom=x #y "), QString(), QStringLiteral("ACCAHA2017")},
    {QString(), QStringLiteral("1/2/1950"), QString()},
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    const LectureConfig lu = InterpreterConfig(octets);
    const bool texte = !octets.contains('\0');
    EXIGER(lu.etat == (texte ? LectureConfig::Etat::Lu : LectureConfig::Etat::Illisible));
    EXIGER(lu.etat == LectureConfig::Etat::Lu || (lu.nom.isEmpty() && lu.aideFermee));

    // Read through the file layer a few bytes at a time: the same.
    const qint64 morceau = taille == 0 ? 1 : 1 + donnees[0] % 5;
    const AccesMemoire acces(octets, morceau);
    const std::unique_ptr<QIODevice> appareil = acces.ouvrirLecture(QString());
    QByteArray relus;
    EXIGER(LireTout(*appareil, relus) && relus == octets);

    const QString& nom = Noms[taille % std::size(Noms)];
    for (const bool aideFermee : {true, false}) {
        const QByteArray ecrit = ComposerConfig(&octets, nom, aideFermee);
        const LectureConfig relu = InterpreterConfig(ecrit);
        EXIGER(relu.etat == LectureConfig::Etat::Lu);
        EXIGER(relu.nom == nom);
        EXIGER(relu.aideFermee == aideFermee);
        // Closing the program again and again with the same values: the INI library
        // may lay comments and blank lines out anew for a save or two, then the file
        // is one it already wrote. A file that grew at every close would fail here.
        const QByteArray deuxieme = ComposerConfig(&ecrit, nom, aideFermee);
        const QByteArray troisieme = ComposerConfig(&deuxieme, nom, aideFermee);
        const QByteArray quatrieme = ComposerConfig(&troisieme, nom, aideFermee);
        EXIGER(quatrieme == troisieme || quatrieme == deuxieme);
    }

    // The reports' keys: what was written reads back, one line and no end blanks.
    const ReglagesRapport& rapport = Rapports[(taille / std::size(Noms)) % std::size(Rapports)];
    const ReglagesRapport attendu{rapport.nom.simplified(), rapport.naissance, rapport.norme};
    const QByteArray ecrit = ComposerConfig(&octets, nom, true, &rapport);
    const LectureConfig relu = InterpreterConfig(ecrit);
    EXIGER(relu.etat == LectureConfig::Etat::Lu);
    EXIGER(relu.nom == nom && relu.aideFermee);
    EXIGER(relu.rapport == attendu);
    const QByteArray deuxieme = ComposerConfig(&ecrit, nom, true, &rapport);
    const QByteArray troisieme = ComposerConfig(&deuxieme, nom, true, &rapport);
    const QByteArray quatrieme = ComposerConfig(&troisieme, nom, true, &rapport);
    EXIGER(quatrieme == troisieme || quatrieme == deuxieme);
    return 0;
}
