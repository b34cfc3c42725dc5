/*
 * A window shows the week of measurements as a grid, one row per day with a morning and an evening
 * cell. actualiser reads the settings and the clock, computes the week's state from the table, and
 * fills the title, the cells (coloured through Case), the next step and the average, then fits the
 * height. Table changes refresh it on the next event-loop turn, and only while it is visible.
 * setAvis shows or hides an extra line and fits the height again.
 */
#include "reminders/TWdProtocole.h"

#include "journal/core/TableauMesures.h"
#include "platform/PlacementFenetres.h"
#include "platform/core/Horloge.h"
#include "reminders/core/ConfigRappels.h"
#include "reminders/core/SemaineMesures.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Cell backgrounds: done, missed on a half-day that is over, and missed on the first day.
const QColor VertFait(0xC8, 0xF0, 0xC8);
const QColor RougeManque(0xFF, 0xC8, 0xC8);
const QColor GrisPremier(0xE8, 0xE8, 0xE8);

// "2/2 ✓", "1/2", "0/2" for a half-day, with its colour: done, missed (over), to come.
QTableWidgetItem* Case(int faites, bool passee, bool premierJour)
{
    // With MesuresParDemiJournee at 2: 2 gives "2/2 ✓" on green; 1 on a half-day that is over
    // gives "1/2" on red (grey on row 0); a half-day still to come keeps the default background.
    const bool fait = faites >= MesuresParDemiJournee;
    auto* item =
        new QTableWidgetItem(QString::number(faites) + QStringLiteral("/") + QString::number(MesuresParDemiJournee) +
                             (fait ? QStringLiteral(" \u2713") : QString()));
    item->setTextAlignment(Qt::AlignCenter);
    // Enabled only: the cell can be neither selected nor edited.
    item->setFlags(Qt::ItemIsEnabled);
    if (fait)
        item->setBackground(VertFait);
    else if (passee)
        item->setBackground(premierJour ? GrisPremier : RougeManque);
    return item;
}
} // namespace

TWdProtocole::TWdProtocole(const TableauMesures& tableau, const ReglagesRappelsIni& rappels, const Horloge& horloge,
                           QWidget* parent)
    : QWidget(parent, Qt::Window), m_tableau(tableau), m_rappels(rappels), m_horloge(horloge)
{
    setObjectName(QStringLiteral("WdProtocole"));
    setWindowTitle(QStringLiteral(" Semaine de mesures"));

    m_lbTitre = new QLabel(this);
    m_lbTitre->setObjectName(QStringLiteral("LbSemaine"));
    m_lbTitre->setWordWrap(true);
    // Starts with JoursSemaine rows; actualiser then sets the count to the days of the week's
    // state, zero when there is none.
    m_grille = new QTableWidget(JoursSemaine, 3, this);
    m_grille->setObjectName(QStringLiteral("GrSemaine"));
    m_grille->setHorizontalHeaderLabels({QStringLiteral("Jour"), QStringLiteral("Matin"), QStringLiteral("Soir")});
    m_grille->verticalHeader()->hide();
    m_grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grille->setSelectionMode(QAbstractItemView::NoSelection);
    m_grille->setFocusPolicy(Qt::NoFocus);
    m_grille->setColumnWidth(0, 170);
    m_grille->setColumnWidth(1, 80);
    m_grille->setColumnWidth(2, 80);
    // The width is the three column widths, 170 + 80 + 80, plus the frame; the height is the
    // header plus JoursSemaine rows, so no scroll bar is needed.
    m_grille->setFixedSize(2 * m_grille->frameWidth() + 170 + 80 + 80,
                           2 * m_grille->frameWidth() + m_grille->horizontalHeader()->sizeHint().height() +
                               JoursSemaine * m_grille->verticalHeader()->defaultSectionSize());
    m_grille->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grille->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const auto ligne = [this](const char* nom) {
        auto* lb = new QLabel(this);
        lb->setObjectName(QLatin1String(nom));
        lb->setWordWrap(true);
        return lb;
    };
    m_lbProchaine = ligne("LbProchaine");
    QFont gras = m_lbProchaine->font();
    gras.setBold(true);
    m_lbProchaine->setFont(gras);
    m_lbMoyenne = ligne("LbMoyenne");
    m_lbAvis = ligne("LbAvis");
    // Hidden until setAvis gives it text.
    m_lbAvis->hide();
    auto* conseils = new QLabel(QStringLiteral("Assis, dos appuyé, bras posé à hauteur du cœur, après 5 minutes de "
                                               "repos, sans parler ; le premier jour n'entre pas dans la moyenne."),
                                this);
    conseils->setWordWrap(true);
    // The guided measurement again, from here.
    auto* mesurer = new QPushButton(QStringLiteral("&Mesurer maintenant"), this);
    mesurer->setObjectName(QStringLiteral("BtMesurer"));
    connect(mesurer, &QPushButton::clicked, this, &TWdProtocole::mesurerDemande);
    auto* fermer = new QPushButton(QStringLiteral("&Fermer"), this);
    fermer->setObjectName(QStringLiteral("BtFermer"));
    connect(fermer, &QPushButton::clicked, this, &QWidget::close);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(mesurer);
    boutons->addStretch();
    boutons->addWidget(fermer);

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(m_lbTitre);
    colonne->addWidget(m_grille);
    colonne->addWidget(m_lbProchaine);
    colonne->addWidget(m_lbMoyenne);
    colonne->addWidget(conseils);
    colonne->addWidget(m_lbAvis);
    colonne->addLayout(boutons);
    // The grid's width plus 24 pixels leaves room for the layout's margins.
    setFixedWidth(m_grille->width() + 24);

    // A reading typed, imported or read: the week is read again once the table has settled.
    const auto plusTard = [this] {
        // m_aActualiser folds a burst of table signals into one refresh; a hidden window skips it.
        if (m_aActualiser)
            return;
        m_aActualiser = true;
        QTimer::singleShot(0, this, [this] {
            m_aActualiser = false;
            if (isVisible())
                actualiser();
        });
    };
    connect(&m_tableau, &QAbstractItemModel::dataChanged, this, plusTard);
    connect(&m_tableau, &QAbstractItemModel::modelReset, this, plusTard);
    // Filled once here, so the title and grid hold something before the first showing.
    actualiser();
}

void TWdProtocole::actualiser()
{
    const ReglagesRappels reglages = LireReglagesRappels(m_rappels).reglages;
    const QDateTime maintenant = m_horloge.maintenant();
    const QDate aujourdhui = maintenant.date();
    const EtatSemaine etat = EtatDeLaSemaine(reglages, MesuresDeLaSemaine(m_tableau, reglages, aujourdhui));
    const QLocale francais(QLocale::French, QLocale::France);
    // An empty week means no week is under way: the grid gets no rows and the average line stays
    // empty.
    if (etat.jours.empty()) {
        m_lbTitre->setText(QStringLiteral("Aucune semaine de mesures en cours."));
    } else {
        m_lbTitre->setText(
            QStringLiteral("Semaine du ") + etat.jours.front().date.toString(QStringLiteral("dd/MM/yyyy")) +
            QStringLiteral(" au ") + etat.jours.back().date.toString(QStringLiteral("dd/MM/yyyy")) +
            (reglages.visite.isValid()
                 ? QStringLiteral(", visite le ") + reglages.visite.toString(QStringLiteral("dd/MM/yyyy"))
                 : QString()));
    }
    const std::optional<DemiJournee> enCours = DemiJourneeDe(aujourdhui, maintenant.time());
    m_grille->setRowCount(static_cast<int>(etat.jours.size()));
    for (int r = 0; r < static_cast<int>(etat.jours.size()); ++r) {
        const EtatSemaine::Jour& jour = etat.jours[static_cast<size_t>(r)];
        QString nom = francais.toString(jour.date, QStringLiteral("dddd dd/MM"));
        // The French day name starts in lower case; only its first letter is raised.
        nom[0] = nom[0].toUpper();
        auto* item = new QTableWidgetItem(r == 0 ? nom + QStringLiteral(" (1er jour)") : nom);
        item->setFlags(Qt::ItemIsEnabled);
        m_grille->setItem(r, 0, item);
        // A half-day is over once the clock has passed its end: noon, or 04:00 the next day.
        const bool matinPasse =
            aujourdhui > jour.date || (aujourdhui == jour.date && maintenant.time() >= QTime(12, 0));
        const bool soirPasse = aujourdhui > jour.date.addDays(1) ||
                               (aujourdhui == jour.date.addDays(1) && maintenant.time() >= QTime(4, 0));
        // The half-day under way is never coloured as missed, whatever the end tests above give.
        const bool matinCourant = enCours && *enCours == DemiJournee{jour.date, false};
        const bool soirCourant = enCours && *enCours == DemiJournee{jour.date, true};
        // Row 0 is the first day, which enters no average: a miss there shows grey instead of red.
        m_grille->setItem(r, 1, Case(jour.matin, matinPasse && !matinCourant, r == 0));
        m_grille->setItem(r, 2, Case(jour.soir, soirPasse && !soirCourant, r == 0));
    }
    m_lbProchaine->setText(TexteProchaineEtape(aujourdhui, maintenant.time(), reglages, etat));
    m_lbMoyenne->setText(etat.jours.empty()
                             ? QString()
                             : TexteMoyenneSemaine(MoyenneDeLaSemaine(
                                   m_tableau, reglages, aujourdhui, m_horsTension ? m_horsTension() : QStringList())));
    // New texts may wrap onto more or fewer lines, so the height is fitted after each refresh.
    ajusterHauteur();
}

void TWdProtocole::ajusterHauteur()
{
    // The lines wrap at the window's width: its height follows them, in the style's
    // sizes (polished before the window is first shown).
    ensurePolished();
    layout()->activate();
    // heightForWidth gives -1 when the layout has no height for a width; sizeHint is used then.
    const int hauteur = heightForWidth(width());
    // Fixed, as its width: a window manager then draws no resizing edge under it.
    setFixedHeight(hauteur > 0 ? hauteur : sizeHint().height());
    // Grown by a line: still wholly on the screen.
    GarderSurEcran(this);
}

void TWdProtocole::setAvis(const QString& texte)
{
    // An empty text hides the line, and the height then shrinks by it.
    m_lbAvis->setText(texte);
    m_lbAvis->setVisible(!texte.isEmpty());
    ajusterHauteur();
}
