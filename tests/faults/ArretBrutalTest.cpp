// A process killed outright while it saves the data file: whatever the moment, the
// file is the old version or the new one, whole.
#include "Pannes.h"
#include "journal/core/DocumentJournal.h"
#include "journal/core/Sauvegardes.h"
#include "platform/core/AccesFichiers.h"
#include "platform/core/Horloge.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

using namespace pannes;

namespace {
// The disk, telling a pipe each time a save is about to write a piece or to rename
// its temporary file, so that the parent knows where the saving child stands.
class AccesSignale final : public AccesFichiers {
public:
    explicit AccesSignale(int tube) : m_tube(tube) {}

protected:
    qint64 ecrireBloc(QSaveFile& fichier, const char* octets, qint64 taille) const override
    {
        signaler('e');
        return AccesFichiers::ecrireBloc(fichier, octets, taille);
    }
    bool valider(QSaveFile& fichier) const override
    {
        signaler('v');
        return AccesFichiers::valider(fichier);
    }

private:
    void signaler(char etape) const
    {
        if (::write(m_tube, &etape, 1) != 1)
            ::_exit(3);
    }
    int m_tube;
};

// Child: saves the two versions in turn, starting with the one the file does not hold,
// until it is killed.
[[noreturn]] void SauverSansFin(int tube, const QString& chemin, const QByteArray (&versions)[2], int premiere)
{
    const AccesSignale acces(tube);
    for (int i = premiere;; i = 1 - i)
        if (acces.remplacer(chemin, versions[i]) != AccesFichiers::Ecriture::Reussie)
            ::_exit(2);
}
} // namespace

TEST(ArretBrutal, AKilledSaveLeavesTheOldOrTheNewVersionWhole)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("SyDiCardo.dat"));
    const QByteArray versions[2] = {OctetsJournal(JournalPlein(0)), OctetsJournal(JournalPlein(1))};
    EcrireOctets(chemin, versions[0]);
    int tenue = 0;     // the version the file holds
    int anciennes = 0; // kills that left the version the file held before the child started
    int nouvelles = 0;
    constexpr int Essais = 150;
    // Each save announces 22 pieces and one rename: waiting for up to 70 signals
    // reaches into the third save of the child.
    QRandomGenerator aleatoire(11);
    for (int essai = 0; essai < Essais; ++essai) {
        int tube[2];
        ASSERT_EQ(::pipe(tube), 0);
        std::fflush(nullptr);
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            ::close(tube[0]);
            SauverSansFin(tube[1], chemin, versions, 1 - tenue);
        }
        ::close(tube[1]);
        const int avant = tenue;
        const int attente = essai < 46 ? essai : static_cast<int>(aleatoire.bounded(70));
        char etape = 0;
        for (int i = 0; i <= attente; ++i)
            ASSERT_EQ(::read(tube[0], &etape, 1), 1) << "the child stopped saving";
        ASSERT_EQ(::kill(enfant, SIGKILL), 0);
        int statut = 0;
        ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
        ::close(tube[0]);
        ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL) << "the child ended otherwise: " << statut;

        const QByteArray sur = LireOctets(chemin);
        ASSERT_EQ(sur.size(), 1376000) << "killed after " << attente << " signals";
        if (sur == versions[0])
            tenue = 0;
        else if (sur == versions[1])
            tenue = 1;
        else
            FAIL() << "a mix of both versions, killed after " << attente << " signals";
        ++(tenue == avant ? anciennes : nouvelles);
    }
    // Both outcomes were met: the kills fell before and after renames.
    EXPECT_GT(anciennes, 0);
    EXPECT_GT(nouvelles, 0);
    std::printf("[  pannes  ] %d saves killed: %d left the old version, %d a new one, never a mix\n", Essais, anciennes,
                nouvelles);

    // A killed save leaves its temporary file (nothing runs to remove it); the next
    // save is not hindered by them.
    EXPECT_EQ(AccesFichiers::disque().remplacer(chemin, versions[1 - tenue]), AccesFichiers::Ecriture::Reussie);
    EXPECT_EQ(LireOctets(chemin), versions[1 - tenue]);
}

namespace {
// Child: opens the journal as the program does and saves the two versions in turn,
// each save keeping the version it replaces among the backups, until it is killed.
[[noreturn]] void SauverAvecSauvegardesSansFin(int tube, const QString& chemin, int seconde)
{
    const AccesSignale acces(tube);
    TableauMesures tableau;
    HorlogeFixe horloge(QDateTime(QDate(2024, 3, 5), QTime(7, 0, 0)).addSecs(seconde));
    DocumentJournal journal(tableau, acces, horloge);
    if (!journal.lire(chemin).lue())
        ::_exit(4);
    const std::vector<Ligne> versions[2] = {JournalPlein(0), JournalPlein(1)};
    const int premiere = tableau.lignes() == versions[0] ? 1 : 0;
    for (int i = premiere;; i = 1 - i) {
        tableau.remplacerTout(versions[i]);
        const DocumentJournal::ResultatSauver resultat = journal.sauver(chemin, [] { return false; });
        if (!resultat.reussie() || resultat.sauvegardeEchouee)
            ::_exit(2);
    }
}
} // namespace

// Killed while saving with its backups: the journal is a whole version, every
// backup listed is a whole version, and a new start saves and keeps backups again.
TEST(ArretBrutal, AKilledSaveWithItsBackupLeavesOnlyWholeVersions)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("SyDiCardo.dat"));
    const QByteArray versions[2] = {OctetsJournal(JournalPlein(0)), OctetsJournal(JournalPlein(1))};
    EcrireOctets(chemin, versions[0]);
    const Sauvegardes sauvegardes(chemin);
    QRandomGenerator aleatoire(17);
    constexpr int Essais = 60;
    int vues = 0;
    for (int essai = 0; essai < Essais; ++essai) {
        int tube[2];
        ASSERT_EQ(::pipe(tube), 0);
        std::fflush(nullptr);
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            ::close(tube[0]);
            SauverAvecSauvegardesSansFin(tube[1], chemin, essai);
        }
        ::close(tube[1]);
        // A save and its backup announce 46 signals: up to 140 reach the fourth save.
        const int attente = essai < 46 ? essai : static_cast<int>(aleatoire.bounded(140));
        char etape = 0;
        for (int i = 0; i <= attente; ++i)
            ASSERT_EQ(::read(tube[0], &etape, 1), 1) << "the child stopped saving";
        ASSERT_EQ(::kill(enfant, SIGKILL), 0);
        ASSERT_EQ(::waitpid(enfant, nullptr, 0), enfant);
        ::close(tube[0]);

        const QByteArray sur = LireOctets(chemin);
        ASSERT_TRUE(sur == versions[0] || sur == versions[1]) << "the journal, killed after " << attente;
        const QList<Sauvegardes::Sauvegarde> liste = sauvegardes.lister();
        for (const Sauvegardes::Sauvegarde& s : liste) {
            const QByteArray octets = LireOctets(s.chemin);
            ASSERT_TRUE(octets == versions[0] || octets == versions[1])
                << s.chemin.toStdString() << ", killed after " << attente;
        }
        vues = std::max(vues, static_cast<int>(liste.size()));
    }
    // Saves killed before their end prune nothing: the next save that ends does.
    EXPECT_GT(vues, Sauvegardes::NbRecentes);
    std::printf("[  pannes  ] %d saves with their backups killed: the journal and up to %d backups whole each time\n",
                Essais, vues);

    // A new start reads the journal and saves, with a backup, over what was left.
    TableauMesures tableau;
    HorlogeFixe horloge(QDateTime(QDate(2024, 3, 6), QTime(8, 0, 0)));
    DocumentJournal journal(tableau, AccesFichiers::disque(), horloge);
    ASSERT_TRUE(journal.lire(chemin).lue());
    const QByteArray avant = LireOctets(chemin);
    tableau.setLigne(1, TableauMesures::Ligne{});
    const DocumentJournal::ResultatSauver resultat = journal.sauver(chemin);
    EXPECT_TRUE(resultat.reussie());
    EXPECT_FALSE(resultat.sauvegardeEchouee);
    EXPECT_EQ(LireOctets(resultat.sauvegarde), avant);
    EXPECT_EQ(sauvegardes.lister().size(), Sauvegardes::NbRecentes);
}
