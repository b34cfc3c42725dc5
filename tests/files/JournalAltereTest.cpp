// A full journal altered in one way at a time, then read from the menu: each gives
// its documented result (read as it is, read with the length limited to the field,
// or the read failure message) and the table is then all of the file or all of what
// it was, never part of each.
#include "FichiersTestCommun.h"
#include "support/Impression.h"

#include <QAction>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>

using namespace fichiers_test;
using namespace FichierData;

namespace {
const QString Altere = QStringLiteral("altere.dat");

// Every row filled: date, time, the three values, products 1 and 10 (Journal's
// readings), the other product fields empty.
const std::vector<Ligne>& Complet()
{
    static const std::vector<Ligne> lignes = Journal(TableauMesures::NbLignes);
    return lignes;
}

qsizetype Position(int enregistrement, int champ)
{
    return qsizetype(enregistrement - 1) * TailleEnregistrement + PositionChamp(champ);
}

struct Cas {
    std::string nom;
    std::function<void(QByteArray&)> alterer;
    // The rows read from the altered file; none when the read must fail.
    std::optional<std::vector<Ligne>> attendu;
    int malCodes = 0; // fields whose bytes are not UTF-8
};

// Length byte of one field set to `longueur`: an empty cell for 0, the field's bytes
// (the text and the zeros the writer put after it) for the field's size or more.
Cas Longueur(int enregistrement, int champ, int longueur)
{
    std::vector<Ligne> attendu = Complet();
    QString& cellule = attendu[static_cast<size_t>(enregistrement - 1)][static_cast<size_t>(champ)];
    const int taille = TailleChamp(champ);
    if (longueur == 0)
        cellule.clear();
    else
        cellule += QString(taille - cellule.toUtf8().size(), QChar(0));
    return {"record " + std::to_string(enregistrement) + ", field " + std::to_string(champ) + ", length " +
                std::to_string(longueur),
            [=](QByteArray& o) { o[Position(enregistrement, champ)] = static_cast<char>(longueur); }, attendu};
}

std::vector<Cas> TousLesCas()
{
    std::vector<Cas> cas;
    const struct {
        int enregistrement, champ;
    } champs[] = {{1, 0}, {1, 1}, {1, 2}, {2345, 4}, {2345, 5}, {2345, 7}, {4000, 14}};
    for (const auto& c : champs)
        for (int longueur : {0, TailleChamp(c.champ), TailleChamp(c.champ) + 1, 255})
            cas.push_back(Longueur(c.enregistrement, c.champ, longueur));

    cas.push_back({"one byte short", [](QByteArray& o) { o.chop(1); }, std::nullopt});
    cas.push_back({"half the file", [](QByteArray& o) { o.truncate(TailleFichier / 2); }, std::nullopt});
    // Beyond the table: zeros are empty records, anything else a damaged journal.
    cas.push_back({"one byte more", [](QByteArray& o) { o += '\x55'; }, std::nullopt});
    cas.push_back({"one zero byte more", [](QByteArray& o) { o += '\0'; }, Complet()});

    // Printable bytes over the texts of dates, times and values: read as they are.
    {
        QRandomGenerator aleatoire(21);
        std::vector<Ligne> attendu = Complet();
        QByteArray octets = OctetsData(attendu);
        for (int i = 0; i < 400; ++i) {
            const int r = 1 + static_cast<int>(aleatoire.bounded(TableauMesures::NbLignes));
            const int champ = static_cast<int>(aleatoire.bounded(5));
            QString& cellule = attendu[static_cast<size_t>(r - 1)][static_cast<size_t>(champ)];
            const int k = static_cast<int>(aleatoire.bounded(cellule.size()));
            const char octet = static_cast<char>(aleatoire.bounded(0x20, 0x7F));
            cellule[k] = QLatin1Char(octet);
            octets[Position(r, champ) + 1 + k] = octet;
        }
        cas.push_back({"printable bytes in the texts", [octets](QByteArray& o) { o = octets; }, attendu});
    }
    // A stray UTF-8 continuation byte starting a text: that character is unreadable.
    {
        QRandomGenerator aleatoire(22);
        std::vector<Ligne> attendu = Complet();
        QByteArray octets = OctetsData(attendu);
        int malCodes = 0;
        for (int i = 0; i < 50; ++i) {
            const int r = 1 + static_cast<int>(aleatoire.bounded(TableauMesures::NbLignes));
            const int champ = std::vector<int>{0, 1, 2, 3, 4, 5, 14}[aleatoire.bounded(7)];
            QString& cellule = attendu[static_cast<size_t>(r - 1)][static_cast<size_t>(champ)];
            if (cellule.startsWith(QChar(0xFFFD)))
                continue;
            cellule[0] = QChar(0xFFFD);
            octets[Position(r, champ) + 1] = static_cast<char>(aleatoire.bounded(0x80, 0xC0));
            ++malCodes;
        }
        cas.push_back(
            {"continuation bytes starting texts", [octets](QByteArray& o) { o = octets; }, attendu, malCodes});
    }
    return cas;
}

// Any byte at all over the texts: the file reads, the untouched rows come back
// exactly, and the table holds all 4000 rows of the file.
struct Chaos {
    QByteArray octets;
    std::vector<bool> touchees;
};

Chaos OctetsAuHasard(quint32 graine)
{
    QRandomGenerator aleatoire(graine);
    Chaos chaos{OctetsData(Complet()), std::vector<bool>(TableauMesures::NbLignes, false)};
    for (int i = 0; i < 2000; ++i) {
        const int r = 1 + static_cast<int>(aleatoire.bounded(TableauMesures::NbLignes));
        const int champ = static_cast<int>(aleatoire.bounded(NbChamps));
        const int k = static_cast<int>(aleatoire.bounded(TailleChamp(champ)));
        chaos.octets[Position(r, champ) + 1 + k] = static_cast<char>(aleatoire.bounded(256));
        chaos.touchees[static_cast<size_t>(r - 1)] = true;
    }
    return chaos;
}

struct Ouvert {
    Programme p;
    TWdMain* m = p.fenetres->WdMain();
    // Started on a saved journal of 12 readings, row 5 current.
    Ouvert()
    {
        p.env.ecrire(QStringLiteral("SyDiCardo.dat"), OctetsData(Journal(12)));
        p.demarrer();
        m->tableau().setLigneCourante(5);
    }
    void lire(const QByteArray& octets)
    {
        p.env.ecrire(Altere, octets);
        p.env.dialogues.informations.clear();
        p.env.dialogues.fichiers = {p.env.chemin(Altere)};
        m->findChild<QAction*>(QStringLiteral("MenuItem4"))->trigger();
    }
};

QString MessageMalCodes(int n)
{
    return QStringLiteral("Le fichier \"altere.dat\" contient %1 texte(s) mal codé(s) : leurs caractères "
                          "illisibles sont remplacés par \"\uFFFD\".")
        .arg(n);
}
} // namespace

TEST(JournalAltere, EachAlterationGivesItsDocumentedResult)
{
    const QByteArray valide = OctetsData(Complet());
    ASSERT_EQ(valide.size(), TailleFichier);
    for (const Cas& c : TousLesCas()) {
        SCOPED_TRACE(c.nom);
        Ouvert o;
        const std::vector<Ligne> avant = o.m->tableau().lignes();
        QByteArray octets = valide;
        c.alterer(octets);
        o.lire(octets);
        if (!c.attendu) {
            EXPECT_EQ(o.p.env.dialogues.informations,
                      QStringList{QStringLiteral("Lecture du fichier \"altere.dat\" impossible.")});
            EXPECT_TRUE(MemesLignes(o.m->tableau().lignes(), avant));
            EXPECT_EQ(o.m->tableau().ligneCourante(), 5);
            EXPECT_EQ(o.m->NomFichier(), o.p.env.chemin(QStringLiteral("SyDiCardo.dat")));
            continue;
        }
        EXPECT_EQ(o.p.env.dialogues.informations,
                  c.malCodes ? QStringList{MessageMalCodes(c.malCodes)} : QStringList{});
        EXPECT_TRUE(MemesLignes(o.m->tableau().lignes(), *c.attendu));
        EXPECT_EQ(o.m->NomFichier(), o.p.env.chemin(Altere));
        EXPECT_EQ(o.m->tableau().ligneCourante(), TableauMesures::NbLignes) << "every row is filled";
    }
}

TEST(JournalAltere, AnyBytesInTheTextsReadWithoutHarmAndSaveBackWithinTheLayout)
{
    for (quint32 graine : {1u, 2u, 3u}) {
        SCOPED_TRACE(graine);
        Ouvert o;
        const Chaos chaos = OctetsAuHasard(graine);
        o.lire(chaos.octets);
        EXPECT_LE(o.p.env.dialogues.informations.size(), 1);
        EXPECT_EQ(o.m->NomFichier(), o.p.env.chemin(Altere));
        const std::vector<Ligne> lues = o.m->tableau().lignes();
        ASSERT_EQ(lues.size(), Complet().size());
        for (size_t r = 0; r < lues.size(); ++r) {
            if (!chaos.touchees[r]) {
                ASSERT_EQ(lues[r], Complet()[r]) << "row " << r + 1;
            }
            for (int champ = 0; champ < NbChamps; ++champ)
                ASSERT_LE(lues[r][static_cast<size_t>(champ)].size(), TailleChamp(champ)) << "row " << r + 1;
        }
        // Saved back, every length fits its field (a replaced character may not fit
        // whole and is cut), and from then on a read and a save change nothing.
        o.m->MenuItem2Click();
        const QByteArray resauve = o.p.env.lire(Altere);
        ASSERT_EQ(resauve.size(), TailleFichier);
        for (int r = 1; r <= TableauMesures::NbLignes; ++r)
            for (int champ = 0; champ < NbChamps; ++champ)
                ASSERT_LE(static_cast<unsigned char>(resauve[Position(r, champ)]), TailleChamp(champ));
        o.lire(resauve);
        EXPECT_TRUE(o.p.env.dialogues.informations.isEmpty());
        o.m->MenuItem2Click();
        EXPECT_EQ(o.p.env.lire(Altere), resauve);
    }
}
