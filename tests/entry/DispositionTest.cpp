/*
 * Checks the layout of the entry panel. Each control sits under Pa1 at a fixed pixel rectangle,
 * with its background colour and caption, and the value, date, time and product fields keep fixed
 * properties. The captions, the v button, the mode box and the 4-by-3 grid of pad keys are checked
 * too. A last test sets up a partly typed second row and writes screenshots of the window and the
 * panel.
 */
#include "Saisie.h"

#include "platform/Panneau.h"
#include "platform/core/Couleurs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QToolButton>

#include <gtest/gtest.h>

// Each entry gives an object name, its geometry relative to Pa1, the background read by
// CouleurFond and its text; a control that is neither label, edit nor group box is compared
// against empty text.
TEST(Disposition, ControlsOfTheEntryPanelAtTheirPlacesWithTheirColoursAndCaptions)
{
    Saisie s;
    const struct {
        const char* nom;
        QRect place;
        QColor couleur;
        const char* texte;
    } controles[] = {
        {"PaMaxi0", {12, 90, 180, 30}, QColor(0x8C, 0xFF, 0x8C), "Maxima"},
        {"PaMini0", {12, 132, 180, 30}, QColor(0xCA, 0xCA, 0xFF), "Minima"},
        {"PaPulse0", {12, 203, 180, 30}, QColor(0xFF, 0xFF, 0x8A), "Pulsation"},
        {"EdMaxi", {192, 90, 84, 30}, QColor(0xC4, 0xFF, 0xC4), ""},
        {"EdMini", {192, 132, 84, 30}, QColor(0xD7, 0xD7, 0xFF), ""},
        {"EdPulse", {192, 203, 84, 30}, QColor(0xFF, 0xFF, 0xBF), ""},
        {"EdDelta", {210, 168, 48, 30}, QColor(0xFF, 0xFF, 0xFF), ""},
        {"GrbPad", {280, 10, 174, 223}, QColor(0xD3, 0xD3, 0xD3), "  Pad  "},
        {"EdDate", {72, 10, 148, 27}, QColor(0xFF, 0xD5, 0xBF), "05/03/2024"},
        {"EdHeures", {72, 45, 32, 27}, QColor(0xFF, 0xD5, 0xBF), "07"},
        {"EdMinutes", {124, 45, 32, 27}, QColor(0xFF, 0xD5, 0xBF), "04"},
        {"EdSecondes", {187, 45, 32, 27}, QColor(0xFF, 0xD5, 0xBF), "09"},
        {"EdProduit1", {80, 241, 150, 20}, QColor(0xFA, 0xBF, 0x9C), ""},
        {"EdProduit2", {316, 240, 138, 23}, QColor(0xFA, 0xBF, 0x9C), ""},
    };
    // Refreshing puts the test clock's date and time into EdDate and the three time fields, which
    // the table expects.
    s.m->RafraichirDateHeure();
    for (const auto& c : controles) {
        QWidget* w = s.controle(c.nom);
        ASSERT_TRUE(w) << c.nom;
        EXPECT_EQ(w->parentWidget(), s.controle("Pa1")) << c.nom;
        EXPECT_EQ(w->geometry(), c.place) << c.nom;
        EXPECT_EQ(CouleurFond(w), c.couleur) << c.nom;
        QString texte;
        // The text compared depends on the widget type: a label's text, an edit's content or a
        // group box's title.
        if (auto* l = qobject_cast<QLabel*>(w))
            texte = l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            texte = e->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            texte = g->title();
        EXPECT_EQ(texte, QString::fromLatin1(c.texte)) << c.nom;
    }
    for (const char* nom : {"EdMaxi", "EdMini", "EdPulse"}) {
        EXPECT_EQ(s.champ(nom)->cursor().shape(), Qt::PointingHandCursor) << nom;
        EXPECT_EQ(s.champ(nom)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter) << nom;
        EXPECT_EQ(s.champ(nom)->contextMenuPolicy(), Qt::NoContextMenu) << nom;
    }
    // These fields cannot be typed into: the difference and both products, and below, the date and
    // time fields while the mode box is checked.
    EXPECT_TRUE(s.champ("EdDelta")->isReadOnly());
    EXPECT_EQ(s.champ("EdHeures")->maxLength(), 2);
    EXPECT_TRUE(s.champ("EdProduit1")->isReadOnly());
    EXPECT_TRUE(s.champ("EdProduit2")->isReadOnly());
    EXPECT_EQ(s.champ("EdProduit1")->font().pixelSize(), 11);
    for (const char* nom : {"EdProduit1", "EdProduit2"})
        EXPECT_EQ(s.champ(nom)->cursor().shape(), Qt::PointingHandCursor) << nom;
    for (const char* nom : {"EdDate", "EdHeures", "EdMinutes", "EdSecondes"}) {
        EXPECT_TRUE(s.champ(nom)->isReadOnly()) << nom;
        EXPECT_EQ(s.champ(nom)->cursor().shape(), Qt::ArrowCursor) << nom;
        EXPECT_EQ(s.champ(nom)->font().pixelSize(), 16) << nom;
    }

    // A place of (-1, -1) means the position is not compared; for Label5 and Label6 only the right
    // edge is bounded below.
    const struct {
        const char* nom;
        const char* texte;
        QPoint place;
    } etiquettes[] = {{"LaDelta", "Maxima - Minima", {12, 176}},
                      {"Label1", "h", {106, 51}},
                      {"Label2", "mn", {158, 51}},
                      {"Label3", "s", {223, 51}},
                      {"Label5", " 1er produit ", {-1, -1}},
                      {"Label6", " 2ème produit ", {-1, -1}}};
    for (const auto& e : etiquettes) {
        QLabel* l = s.panneau(e.nom);
        ASSERT_TRUE(l) << e.nom;
        EXPECT_EQ(l->text(), QString::fromUtf8(e.texte)) << e.nom;
        if (e.place.x() >= 0) {
            EXPECT_EQ(l->pos(), e.place) << e.nom;
        }
    }
    // Each product caption must end before its field starts: Label5 before x 80 and Label6 before
    // x 316, the left edges of EdProduit1 and EdProduit2.
    EXPECT_LE(s.panneau("Label5")->geometry().right(), 79);
    EXPECT_LE(s.panneau("Label6")->geometry().right(), 315);
    EXPECT_EQ(CouleurFond(s.panneau("Label5")), CouleurCreme);

    // With ChDTreel checked (the clock fills date and time) the v button is disabled.
    auto* spVal = s.m->findChild<QToolButton*>(QStringLiteral("SpVal"));
    EXPECT_EQ(spVal->geometry(), QRect(240, 22, 20, 20));
    EXPECT_EQ(spVal->text(), QStringLiteral("v"));
    EXPECT_TRUE(spVal->font().bold());
    EXPECT_FALSE(spVal->isEnabled());
    auto* ch = s.m->findChild<QCheckBox*>(QStringLiteral("ChDTreel"));
    EXPECT_EQ(ch->geometry(), QRect(244, 50, 20, 19));
    EXPECT_TRUE(ch->isChecked());
    EXPECT_TRUE(ch->text().isEmpty());
    EXPECT_EQ(ch->toolTip(), QStringLiteral(" Changer la date et l'heure "));
    EXPECT_EQ(ch->cursor().shape(), Qt::PointingHandCursor);
}

TEST(Disposition, PadKeysInTheirGridNeverTakeTheFocus)
{
    Saisie s;
    QWidget* paPad = s.controle("PaPad");
    EXPECT_EQ(paPad->size(), QSize(152, 180));
    EXPECT_EQ(paPad->parentWidget(), s.controle("GrbPad"));
    // Rows from top to bottom as on a keypad. Key (l, c) sits at x = 10 + 47c, y = 10 + 42l, so
    // "V" at row 3, column 2 is at (104, 136), each key 39 by 34.
    const char* const touches[4][3] = {{"7", "8", "9"}, {"4", "5", "6"}, {"1", "2", "3"}, {"0", "Del", "V"}};
    for (int l = 0; l < 4; ++l) {
        for (int c = 0; c < 3; ++c) {
            QLabel* touche = s.panneau((std::string("PaPad") + touches[l][c]).c_str());
            ASSERT_TRUE(touche) << touches[l][c];
            EXPECT_EQ(touche->parentWidget(), paPad);
            EXPECT_EQ(touche->geometry(), QRect(10 + 47 * c, 10 + 42 * l, 39, 34)) << touches[l][c];
            EXPECT_EQ(touche->text(), QString::fromLatin1(touches[l][c]));
            EXPECT_EQ(CouleurFond(touche), CouleurCreme);
            EXPECT_TRUE(touche->font().bold());
            EXPECT_EQ(touche->cursor().shape(), Qt::PointingHandCursor);
            // Because no key can take the focus, pad clicks leave it on the value field, as the
            // checks at the end show.
            EXPECT_EQ(touche->focusPolicy(), Qt::NoFocus);
        }
    }
    s.pad(QStringLiteral("V"));
    EXPECT_EQ(s.focus(), s.champ("EdMini"));
    s.pad(QStringLiteral("4"));
    EXPECT_EQ(s.focus(), s.champ("EdMini"));
}

// Builds the state the screenshots show; the assertions stop the test before capturing if that
// state is not reached.
TEST(Disposition, Capture)
{
    Saisie s(QByteArray("Lisinopril 10 mg\r\nAmlodipine 5 mg\r\n"));
    s.remplir(1);
    s.m->tableau().setCellule(TableauMesures::ColProduit1, 1, QStringLiteral("Lisinopril 10 mg"));
    // SpBasClick moves the current row from 1 to 2, as PaY shows below.
    s.m->SpBasClick();
    s.pad(QStringLiteral("135V82"));
    s.m->RafraichirDateHeure();
    // What the picture shows: the second row being typed under the first reading,
    // the difference computed, the products of the list in their fields.
    EXPECT_EQ(s.paY(), QStringLiteral("2"));
    EXPECT_EQ(s.champ("EdMaxi")->text(), QStringLiteral("135"));
    EXPECT_EQ(s.champ("EdMini")->text(), QStringLiteral("82"));
    EXPECT_EQ(s.champ("EdDelta")->text(), QStringLiteral("53"));
    EXPECT_EQ(s.champ("EdPulse")->text(), QString());
    EXPECT_EQ(s.champ("EdProduit1")->text(), QStringLiteral("Lisinopril 10 mg"));
    EXPECT_EQ(s.champ("EdProduit2")->text(), QStringLiteral("Amlodipine 5 mg"));
    EXPECT_EQ(s.champ("EdDate")->text(), QStringLiteral("05/03/2024"));
    // The panel's grabbed image must be 464 by 268 pixels.
    EXPECT_EQ(s.controle("Pa1")->grab().size(), QSize(464, 268));
    Capturer(s.m, QStringLiteral("fenetre-saisie"));
    Capturer(s.controle("Pa1"), QStringLiteral("panneau-saisie"));
}
