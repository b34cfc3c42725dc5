/*
 * Shared helpers for the tests that make saving fail. They read and write raw bytes, list a
 * folder's entries, and build full journals and their file bytes. They also give the older version
 * of each of the four files, start the program on those files, and simulate a full disk for the
 * whole process. A test calls DemarrerAvecAnciensFichiers first, then each writer's preparer,
 * sauver and verifier in that order, so the new version differs from the Ancien bytes on disk. A
 * DisquePlein must go out of scope before the next normal write, since its limit applies to every
 * file.
 */
#include "Pannes.h"

#include "app/TWdMain.h"
#include "help/TWdAide.h"
#include "journal/core/FichierConfig.h"
#include "journal/core/FichierCsv.h"
#include "products/TWdProduits.h"
#include "support/Impression.h"
#include "support/LigneTest.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace pannes {

QByteArray LireOctets(const QString& chemin)
{
    QFile f(chemin);
    // An absent or unreadable file gives a null array, so it compares unequal to any non-empty
    // expected content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void EcrireOctets(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly))
        f.write(octets);
}

QStringList Entrees(const QString& dossier)
{
    // Hidden and system entries are included so a dot-named temporary file shows up; sorting by
    // name lets two listings compare equal whatever order the directory returns.
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

std::vector<Ligne> JournalPlein(int variante)
{
    static const QString produits[] = {QStringLiteral("Kardégic 75"), QStringLiteral("Bisoprolol 2,5 mg"),
                                       QStringLiteral("Amlodipine"),  QStringLiteral("Périndopril 4 mg"),
                                       QStringLiteral("Oméga-3"),     QString()};
    std::vector<Ligne> lignes(TableauMesures::NbLignes);
    for (int r = 0; r < TableauMesures::NbLignes; ++r) {
        // Shifting every row by the variant makes variants 0 and 1 differ in each row. For
        // example, row 0 gives 01/01/2010 00:00:00 in variant 0 and 02/01/2010 01:07:13 in variant
        // 1, with 101/61/51 in place of 100/60/50.
        const int n = r + variante;
        // Days stop at 28 and a year spans 28×12 = 336 rows, so every date is valid: row 3999 of
        // variant 1 (n = 4000) falls in 2021.
        LigneTest l{.date = QStringLiteral("%1/%2/20%3")
                                .arg(n % 28 + 1, 2, 10, QLatin1Char('0'))
                                .arg(n / 28 % 12 + 1, 2, 10, QLatin1Char('0'))
                                .arg(10 + n / 336, 2, 10, QLatin1Char('0')),
                    .heure = QStringLiteral("%1:%2:%3")
                                 .arg(n % 24, 2, 10, QLatin1Char('0'))
                                 .arg(n * 7 % 60, 2, 10, QLatin1Char('0'))
                                 .arg(n * 13 % 60, 2, 10, QLatin1Char('0')),
                    .maxima = QString::number(100 + n % 100),
                    .minima = QString::number(60 + n % 40),
                    .pulsation = QString::number(50 + n % 50)};
        for (int i = 0; i < TableauMesures::NbProduits; ++i)
            l.produits << produits[(n + i) % 6];
        lignes[static_cast<size_t>(r)] = l.ligne();
    }
    return lignes;
}

QByteArray OctetsJournal(const std::vector<Ligne>& lignes)
{
    ImageFichier image;
    image.copierLignes(lignes);
    return image.octets();
}

DisquePlein::DisquePlein(rlim_t octets)
{
    ::getrlimit(RLIMIT_FSIZE, &m_limite);
    // With SIGXFSZ ignored, writing past the limit makes the write fail with EFBIG instead of
    // ending the process; the previous handler is kept so it can be restored.
    m_signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit pleine = m_limite;
    // Only the soft limit is lowered and the hard limit is kept, so the destructor can raise it
    // back without privilege.
    pleine.rlim_cur = octets;
    ::setrlimit(RLIMIT_FSIZE, &pleine);
}

DisquePlein::~DisquePlein()
{
    ::setrlimit(RLIMIT_FSIZE, &m_limite);
    std::signal(SIGXFSZ, m_signal);
}

QByteArray Ancien(const Programme& p, const QString& fichier)
{
    // The journal and the CSV use variant 0 while the writers save variant 1, so old and new
    // versions differ in every row.
    if (fichier == Dat)
        return OctetsJournal(JournalPlein(0));
    if (fichier == Csv)
        return ExporterCsv(JournalPlein(0));
    if (fichier == Prd)
        return "Kard\xC3\xA9gic\r\nBisoprolol\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    // The comment line and the [Sauvegarde] section are text the program does not read; the
    // settings verifier checks that they survive a save.
    return "; r\xC3\xA9glages\r\n[Data]\r\nNom=" + p.env.chemin(Dat).toUtf8() +
           "\r\n[Aide]\r\nDemarrage=1\r\n[Sauvegarde]\r\nCopie=oui\r\n";
}

void DemarrerAvecAnciensFichiers(Programme& p)
{
    for (const QString& fichier : {Dat, Csv, Prd, Ini})
        p.env.ecrire(fichier, Ancien(p, fichier));
    // The files must be on disk before start-up, because starting reads them.
    p.demarrer();
    ASSERT_TRUE(p.env.dialogues.informations.isEmpty()) << p.env.dialogues.informations.join('|').toStdString();
    ASSERT_TRUE(MemesLignes(p.fenetres->WdMain()->tableau().lignes(), JournalPlein(0)));
    ASSERT_EQ(p.fenetres->WdMain()->NomFichier(), p.env.chemin(Dat));
}

namespace {
// Failure reports only what differed, so megabyte arrays are not printed.
testing::AssertionResult Egaux(const QByteArray& obtenu, const QByteArray& attendu, const char* quoi)
{
    if (obtenu == attendu)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "not " << quoi;
}
} // namespace

const std::vector<Ecrivain>& Ecrivains()
{
    // Each entry pairs a file with its messages and its prepare, save and verify steps. Only the
    // CSV export has a different message for a file that cannot be created; the other three use
    // the same message in both cases.
    static const std::vector<Ecrivain> ecrivains = {
        {"data file", Dat, QStringLiteral("Sauvegarde du fichier SyDiCardo.dat impossible."),
         QStringLiteral("Sauvegarde du fichier SyDiCardo.dat impossible."),
         [](Programme& p) { p.fenetres->WdMain()->tableau().remplacerTout(JournalPlein(1)); },
         [](Programme& p) { p.fenetres->WdMain()->MenuItem2Click(); },
         [](const Programme&, const QByteArray& octets) {
             return Egaux(octets, OctetsJournal(JournalPlein(1)), "the table's bytes");
         }},
        {"CSV export", Csv, QStringLiteral("          Sauvegarde du fichier Sydicardo.csv impossible."),
         QStringLiteral("          Ouverture du fichier Sydicardo.csv impossible."),
         [](Programme& p) { p.fenetres->WdMain()->tableau().remplacerTout(JournalPlein(1)); },
         [](Programme& p) { p.fenetres->WdMain()->MenuItem3Click(); },
         [](const Programme&, const QByteArray& octets) {
             return Egaux(octets, ExporterCsv(JournalPlein(1)), "the table's export");
         }},
        {"products file", Prd, QStringLiteral("Sauvegarde du fichier Sydicardo.prd impossible."),
         QStringLiteral("Sauvegarde du fichier Sydicardo.prd impossible."), [](Programme&) {},
         [](Programme& p) {
             TWdProduits* w = p.fenetres->WdProduits();
             // Row 2 is the list's third line, which the verifier expects to hold the new name
             // among the ten lines.
             w->SelectionnerLigne(2);
             w->findChild<QLineEdit*>(QStringLiteral("EdModif"))->setText(QStringLiteral("Amlodipine 5 mg"));
             w->SpdModifClick();
         },
         [](const Programme&, const QByteArray& octets) {
             return Egaux(octets, "Kard\xC3\xA9gic\r\nBisoprolol\r\nAmlodipine 5 mg\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n",
                          "the list's ten lines");
         }},
        {"settings file", Ini, QStringLiteral("Sauvegarde du fichier SyDiCardo.ini impossible."),
         QStringLiteral("Sauvegarde du fichier SyDiCardo.ini impossible."),
         [](Programme& p) { p.fenetres->WdAide()->CkAide()->setChecked(false); },
         [](Programme& p) { p.fenetres->WdMain()->SauverConfig(); },
         [](const Programme& p, const QByteArray& octets) {
             // The keys the program reads must parse back to the program-folder journal with help
             // not closed, and the foreign lines from Ancien must still be there.
             const LectureConfig lu = InterpreterConfig(octets);
             if (lu.etat != LectureConfig::Etat::Lu || lu.nom != p.env.chemin(Dat) || lu.aideFermee)
                 return testing::AssertionFailure() << "the two keys do not read back";
             if (!octets.contains("[Sauvegarde]") || !octets.contains("Copie=oui") ||
                 !octets.contains("; r\xC3\xA9glages"))
                 return testing::AssertionFailure() << "what the program does not know was lost";
             return testing::AssertionSuccess();
         }},
    };
    return ecrivains;
}

} // namespace pannes
