/*
 * Modal preview of an import, able to re-read its source with new settings. A SourceImport holds a
 * label, a tooltip and a function that turns ReglagesImport into an AnalyseImport, for a file on
 * disk or for bytes already in memory. Every user choice (format, encoding, delimiter, date order,
 * column roles, session averages, impossible dates) updates m_reglages and calls analyser, which
 * re-reads the source and hands over to afficher. afficher then refreshes the combos, the column
 * grid, the preview model and the summary counters. The readings the model holds after acceptance
 * are those returned by mesuresAImporter.
 */
#include "importer/TWdImport.h"

#include "importer/core/ImportJournal.h"

#include "importer/ModeleApercuImport.h"
#include "journal/core/ImportAjout.h"
#include "platform/BoutonsDialogue.h"
#include "platform/Panneau.h"
#include "platform/core/Couleurs.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Roles offered in each column's list, in this order; the analysis's guessed role is selected by
// its data value.
constexpr RoleColonne RolesProposes[] = {RoleColonne::Date,   RoleColonne::Heure,  RoleColonne::DateHeure,
                                         RoleColonne::Maxima, RoleColonne::Minima, RoleColonne::Pulsation,
                                         RoleColonne::Ignoree};
// Encodings offered, in list order; a detected encoding missing from this array leaves the combo
// with no selection.
constexpr Encodage Encodages[] = {Encodage::Utf8, Encodage::Utf16LE, Encodage::Utf16BE, Encodage::Windows1252};

QComboBox* Liste(QWidget* parent, const QString& nom)
{
    auto* liste = new QComboBox(parent);
    liste->setObjectName(nom);
    liste->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return liste;
}

QLabel* Compteur(QWidget* parent, const QString& nom)
{
    auto* etiquette = new QLabel(parent);
    etiquette->setObjectName(nom);
    etiquette->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A minimum width stops the counters from shifting as their numbers change.
    etiquette->setMinimumWidth(50);
    return etiquette;
}

// A cell of the file as an example under its column's role: one line, not too long.
QString Exemple(const QString& cellule)
{
    QString texte = cellule.simplified();
    // Caps a cell at 24 characters: a longer one keeps its first 23 and gains an ellipsis.
    return texte.size() > 24 ? texte.left(23) + QChar(0x2026) : texte;
}

QString LibelleFichier(const QString& chemin)
{
    return QStringLiteral("Fichier : <b>%1</b>").arg(QFileInfo(chemin).fileName().toHtmlEscaped());
}
} // namespace

// Builds a source over bytes already in memory, labelled with a file name.
SourceImport SourceOctets(const QString& chemin, const QByteArray& octets)
{
    return {LibelleFichier(chemin), chemin, [octets](const ReglagesImport& r) {
                // The lambda's captured copy is const, and QBuffer needs a modifiable array, so
                // each read copies it; every analysis therefore starts from the same bytes.
                QByteArray copie = octets;
                QBuffer tampon(&copie);
                tampon.open(QIODevice::ReadOnly);
                return AnalyserImport(tampon, r);
            }};
}

// Source for a file on disk: each re-read calls AnalyserFichierImport with the path and new
// settings. The file layer is captured by reference, so it must outlive the dialog.
TWdImport::TWdImport(const QString& chemin, AnalyseImport analyse, const std::vector<TableauMesures::Ligne>& journal,
                     const AccesFichiers& acces, QWidget* parent)
    : TWdImport({LibelleFichier(chemin), chemin,
                 [chemin, &acces](const ReglagesImport& r) { return AnalyserFichierImport(chemin, r, acces); }},
                std::move(analyse), journal, parent)
{
}

TWdImport::TWdImport(SourceImport source, AnalyseImport analyse, const std::vector<TableauMesures::Ligne>& journal,
                     QWidget* parent)
    : QDialog(parent), m_source(std::move(source)), m_journal(journal), m_analyse(std::move(analyse))
{
    // The object names let other code find these widgets.
    setObjectName(QStringLiteral("WdImport"));
    setWindowTitle(QStringLiteral(" Importer des mesures d'un autre appareil"));
    ColorerFond(this, CouleurCreme);

    auto* fichier = new QLabel(m_source.libelle, this);
    fichier->setObjectName(QStringLiteral("LbFichier"));
    fichier->setToolTip(m_source.bulle);

    auto* reglages = new QGroupBox(QStringLiteral("Lecture du fichier"), this);
    auto* grille = new QGridLayout(reglages);
    construireReglages(grille);

    auto* colonnes = new QGroupBox(QStringLiteral("Rôle de chaque colonne"), this);
    m_grColonnes = colonnes;
    m_colonnes = new QScrollArea(colonnes);
    m_colonnes->setObjectName(QStringLiteral("ScColonnes"));
    // The sizes are fixed because the layout holds the window to a fixed size (see the end of the
    // constructor): the grid rebuilt for each new set of columns must not resize the window.
    m_colonnes->setFixedSize(716, 160);
    m_colonnes->setWidgetResizable(false);
    m_colonnes->setFrameShape(QFrame::NoFrame);
    auto* dansColonnes = new QVBoxLayout(colonnes);
    dansColonnes->addWidget(m_colonnes);

    m_lbMessage = new QLabel(this);
    m_lbMessage->setObjectName(QStringLiteral("LbMessage"));
    m_lbMessage->setWordWrap(true);
    // Fixed at two lines so the window keeps its height whether the message is the advice or an
    // error.
    m_lbMessage->setFixedSize(736, 34);

    auto* apercu = new QGroupBox(QStringLiteral("Mesures telles qu'elles seront enregistrées"), this);
    m_modele = new ModeleApercuImport(this);
    m_grApercu = new QTableView(apercu);
    m_grApercu->setObjectName(QStringLiteral("GrApercu"));
    m_grApercu->setModel(m_modele);
    m_grApercu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grApercu->setSelectionMode(QAbstractItemView::NoSelection);
    m_grApercu->setFocusPolicy(Qt::NoFocus);
    m_grApercu->verticalHeader()->setDefaultSectionSize(20);
    m_grApercu->verticalHeader()->setFixedWidth(52);
    m_grApercu->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_grApercu->horizontalHeader()->setFixedHeight(22);
    // These widths are summed again in montrerRemarques; a change here must be made there too.
    for (const auto& [colonne, largeur] : {std::pair{0, 84}, {1, 70}, {2, 64}, {3, 64}, {4, 70}})
        m_grApercu->setColumnWidth(colonne, largeur);
    m_grApercu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grApercu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A cuff's remarks (irregular pulse, body movement...) beside each reading; a file's
    // readings have some only when a value is beyond any person's (see afficher).
    m_grApercu->setColumnWidth(ModeleApercuImport::ColonneRemarques, LargeurRemarques);
    // Before the first analysis the remarks column is shown only for a source that is not a file;
    // afficher widens this to a file with remarks.
    montrerRemarques(!m_source.fichier);
    ColorerFond(m_grApercu->viewport(), CouleurCreme);
    auto* dansApercu = new QVBoxLayout(apercu);
    dansApercu->addWidget(m_grApercu, 0, Qt::AlignTop);

    auto* bilan = new QGroupBox(QStringLiteral("Bilan"), this);
    auto* compteurs = new QFormLayout;
    compteurs->setLabelAlignment(Qt::AlignLeft);
    m_lbAImporter = Compteur(bilan, QStringLiteral("LbAImporter"));
    m_lbDejaPresentes = Compteur(bilan, QStringLiteral("LbDejaPresentes"));
    m_lbPulsations = Compteur(bilan, QStringLiteral("LbPulsations"));
    m_lbDoubles = Compteur(bilan, QStringLiteral("LbDoubles"));
    m_lbRefusees = Compteur(bilan, QStringLiteral("LbRefusees"));
    compteurs->addRow(QStringLiteral("Mesures à importer :"), m_lbAImporter);
    compteurs->addRow(QStringLiteral("Déjà dans le journal, ignorées :"), m_lbDejaPresentes);
    compteurs->addRow(QStringLiteral("Pulsations seules, sans tension :"), m_lbPulsations);
    compteurs->addRow(QStringLiteral("En double dans le fichier :"), m_lbDoubles);
    // A cuff sends readings, a file holds lines.
    compteurs->addRow(m_source.fichier ? QStringLiteral("Lignes refusées :") : QStringLiteral("Mesures refusées :"),
                      m_lbRefusees);
    m_lbRefus = new QListWidget(bilan);
    m_lbRefus->setObjectName(QStringLiteral("LbRefus"));
    m_lbRefus->setFixedSize(276, 104);
    m_lbRefus->setSelectionMode(QAbstractItemView::NoSelection);
    m_lbRefus->setFocusPolicy(Qt::NoFocus);
    m_lbPlace = new QLabel(bilan);
    m_lbPlace->setObjectName(QStringLiteral("LbPlace"));
    m_lbPlace->setWordWrap(true);
    m_lbPlace->setFixedWidth(276);
    // Only for a file that marks sessions' averages (OMRON's "TruRead").
    m_lbSeance = new QLabel(bilan);
    m_lbSeance->setObjectName(QStringLiteral("LbSeance"));
    m_lbSeance->setWordWrap(true);
    m_lbSeance->setFixedWidth(276);
    m_lbSeance->hide();
    // The session checkbox is hidden until afficher finds session averages in the analysis.
    m_cbMoyennes =
        new QCheckBox(QStringLiteral("Importer les moyennes des séances\nà la place de leurs mesures"), bilan);
    m_cbMoyennes->setObjectName(QStringLiteral("CbMoyennes"));
    m_cbMoyennes->hide();
    // Only for a cuff: its readings dated before its clock can have been set, or after now.
    m_cbDatesImpossibles = new QCheckBox(QStringLiteral("Garder les mesures aux dates impossibles"), bilan);
    m_cbDatesImpossibles->setObjectName(QStringLiteral("CbDatesImpossibles"));
    m_cbDatesImpossibles->hide();
    // Each checkbox feeds its setting back into the analysis, which then runs again.
    connect(m_cbDatesImpossibles, &QCheckBox::toggled, this, [this](bool garder) {
        m_reglages.garderDatesImpossibles = garder;
        analyser();
    });
    connect(m_cbMoyennes, &QCheckBox::toggled, this, [this](bool moyennes) {
        m_reglages.moyennesSeance = moyennes;
        analyser();
    });
    auto* dansBilan = new QVBoxLayout(bilan);
    dansBilan->addLayout(compteurs);
    dansBilan->addWidget(m_lbRefus);
    dansBilan->addWidget(m_lbPlace);
    dansBilan->addWidget(m_lbSeance);
    dansBilan->addWidget(m_cbMoyennes);
    dansBilan->addWidget(m_cbDatesImpossibles);
    dansBilan->addStretch(1);

    const BoutonsDialogue boutons =
        CreerBoutonsDialogue(this, QStringLiteral("Importer"), QStringLiteral("BtImporter"));
    m_btImporter = boutons.valider;
    // Acceptance only closes the dialog; the caller reads result() and the readings.
    connect(boutons.boite, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* bas = new QHBoxLayout;
    bas->addWidget(apercu);
    bas->addWidget(bilan, 1);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(fichier);
    colonne->addWidget(reglages);
    colonne->addWidget(colonnes);
    // Readings a device sent: no file to read another way.
    reglages->setVisible(m_source.fichier);
    colonnes->setVisible(m_source.fichier);
    colonne->addWidget(m_lbMessage);
    colonne->addLayout(bas);
    colonne->addWidget(boutons.boite);
    // The window takes the layout's size and cannot be resized.
    colonne->setSizeConstraint(QLayout::SetFixedSize);

    // Computed once, before the first afficher, which uses it to work out how many readings fit.
    m_libres = LignesLibres(m_journal);
    afficher();
}

TWdImport::~TWdImport() = default;

// Hides or shows the remarks column and resizes the view to match.
void TWdImport::montrerRemarques(bool montrer)
{
    m_grApercu->setColumnHidden(ModeleApercuImport::ColonneRemarques, !montrer);
    // The width adds the vertical header and the five column widths set in the constructor, plus
    // LargeurRemarques when the remarks are shown.
    m_grApercu->setFixedSize(52 + 84 + 70 + 64 + 64 + 70 + (montrer ? LargeurRemarques : 0) + 22, 236);
}

void TWdImport::construireReglages(QGridLayout* grille)
{
    QWidget* parent = grille->parentWidget();
    m_lbFormat = new QLabel(parent);
    m_lbFormat->setObjectName(QStringLiteral("LbFormat"));
    m_lbFormat->setMinimumWidth(220);
    m_cbFormat = Liste(parent, QStringLiteral("CbFormat"));
    // Empty data stands for automatic detection, matching an empty format in the settings.
    m_cbFormat->addItem(QStringLiteral("détection automatique"), QString());
    for (const FormatImport& f : FormatsImport())
        m_cbFormat->addItem(f.nom, f.nom);
    m_cbEncodage = Liste(parent, QStringLiteral("CbEncodage"));
    for (const Encodage e : Encodages)
        m_cbEncodage->addItem(NomEncodage(e), static_cast<int>(e));
    m_cbSeparateur = Liste(parent, QStringLiteral("CbSeparateur"));
    m_cbSeparateur->addItem(QStringLiteral("point-virgule ( ; )"), QChar(u';'));
    m_cbSeparateur->addItem(QStringLiteral("virgule ( , )"), QChar(u','));
    m_cbSeparateur->addItem(QStringLiteral("tabulation"), QChar(u'\t'));
    m_cbOrdreDate = Liste(parent, QStringLiteral("CbOrdreDate"));
    m_cbOrdreDate->addItem(QStringLiteral("jour/mois (31/12)"), static_cast<int>(OrdreDate::JourMois));
    m_cbOrdreDate->addItem(QStringLiteral("mois/jour (12/31)"), static_cast<int>(OrdreDate::MoisJour));
    m_lbOrdreDate = new QLabel(parent);
    m_lbOrdreDate->setObjectName(QStringLiteral("LbOrdreDate"));

    auto* encodage = new QLabel(QStringLiteral("Encodage :"), parent);
    auto* separateur = new QLabel(QStringLiteral("Séparateur :"), parent);
    auto* lireComme = new QLabel(QStringLiteral("Lire comme :"), parent);
    auto* ordreDate = new QLabel(QStringLiteral("Ordre des dates :"), parent);
    // The reading widgets that afficher hides together when the source is another journal of this
    // program.
    m_lectureTexte = {encodage,   m_cbEncodage, separateur,    m_cbSeparateur, lireComme,
                      m_cbFormat, ordreDate,    m_cbOrdreDate, m_lbOrdreDate};
    grille->addWidget(new QLabel(QStringLiteral("Format reconnu :"), parent), 0, 0);
    grille->addWidget(m_lbFormat, 0, 1);
    grille->addWidget(encodage, 0, 2);
    grille->addWidget(m_cbEncodage, 0, 3);
    grille->addWidget(separateur, 0, 4);
    grille->addWidget(m_cbSeparateur, 0, 5);
    grille->addWidget(lireComme, 1, 0);
    grille->addWidget(m_cbFormat, 1, 1, Qt::AlignLeft);
    grille->addWidget(ordreDate, 1, 2);
    grille->addWidget(m_cbOrdreDate, 1, 3, 1, 3, Qt::AlignLeft);
    grille->addWidget(m_lbOrdreDate, 2, 2, 1, 4);
    grille->setColumnStretch(6, 1);

    // Another format says its delimiter, encoding, date order and columns: what was
    // chosen before goes.
    connect(m_cbFormat, &QComboBox::currentIndexChanged, this, [this] {
        m_reglages.format = m_cbFormat->currentData().toString();
        m_reglages.encodage.reset();
        m_reglages.separateur.reset();
        m_reglages.ordreDate.reset();
        m_reglages.roles.clear();
        m_choix.clear();
        analyser();
    });

    // A new encoding or delimiter makes other columns: their roles are guessed again.
    connect(m_cbEncodage, &QComboBox::currentIndexChanged, this, [this] {
        m_reglages.encodage = static_cast<Encodage>(m_cbEncodage->currentData().toInt());
        m_reglages.roles.clear();
        m_choix.clear();
        analyser();
    });
    connect(m_cbSeparateur, &QComboBox::currentIndexChanged, this, [this] {
        m_reglages.separateur = m_cbSeparateur->currentData().value<QChar>();
        m_reglages.roles.clear();
        m_choix.clear();
        analyser();
    });
    // The date order changes only how dates are read, not the columns, so the role choices are
    // kept.
    connect(m_cbOrdreDate, &QComboBox::currentIndexChanged, this, [this] {
        m_reglages.ordreDate = static_cast<OrdreDate>(m_cbOrdreDate->currentData().toInt());
        analyser();
    });
}

// The readings left after already-present ones were removed, including any that will not fit.
const std::vector<MesureImportee>& TWdImport::mesuresAImporter() const { return m_modele->mesures(); }

void TWdImport::analyser()
{
    // Every change of settings goes through here: re-read the source, then refresh the dialog.
    m_analyse = m_source.lire(m_reglages);
    afficher();
}

void TWdImport::afficher()
{
    const AnalyseImport& a = m_analyse;
    const bool reussie = a.etat == AnalyseImport::Etat::Reussie;
    {
        // The blockers stop setting the combos from firing their handlers, which would reset
        // settings and start another analysis from inside this one.
        const QSignalBlocker b0(m_cbFormat), b1(m_cbEncodage), b2(m_cbSeparateur), b3(m_cbOrdreDate);
        // The format combo shows the user's choice (empty means automatic), while the label below
        // shows the format the analysis found.
        m_cbFormat->setCurrentIndex(m_cbFormat->findData(m_reglages.format));
        m_lbFormat->setText(QStringLiteral("<b>%1</b>")
                                .arg((a.format.isEmpty() ? QStringLiteral("inconnu") : a.format).toHtmlEscaped()));
        m_cbEncodage->setCurrentIndex(m_cbEncodage->findData(static_cast<int>(a.encodage)));
        // A null delimiter, as for XML, leaves the delimiter combo blank.
        m_cbSeparateur->setCurrentIndex(a.separateur.isNull() ? -1 : m_cbSeparateur->findData(a.separateur));
        m_cbOrdreDate->setCurrentIndex(m_cbOrdreDate->findData(static_cast<int>(a.ordreDate)));
    }
    // XML gives its own encoding and has no delimiter; it is read as Apple Health's
    // export or not at all, and a text file never as XML.
    if (auto* formats = qobject_cast<QStandardItemModel*>(m_cbFormat->model()))
        for (int i = 1; i < formats->rowCount(); ++i) {
            const FormatImport* f = FormatImportNomme(m_cbFormat->itemData(i).toString());
            formats->item(i)->setEnabled(f && f->xml == a.xml);
        }
    // Another journal of this program is read as its records say: nothing to choose.
    const bool journal = a.format == FormatJournal;
    m_cbFormat->setEnabled(!journal);
    m_cbEncodage->setEnabled(!a.xml && !journal);
    m_cbSeparateur->setEnabled(!a.xml && !journal);
    // The date order can be changed only when the file's dates leave it open.
    m_cbOrdreDate->setEnabled(a.ordreAmbigu && !journal);
    m_colonnes->setEnabled(!journal);
    // Another journal has nothing of a text file to choose: only what it is is shown.
    if (m_source.fichier) {
        for (QWidget* w : m_lectureTexte)
            w->setVisible(!journal);
        m_grColonnes->setVisible(!journal);
    }
    m_lbOrdreDate->setText(a.ordreAmbigu
                               ? QStringLiteral("Aucune date du fichier ne le dit : vérifiez les dates ci-dessous.")
                               : QString());
    // Rebuilt or updated after each analysis, since the roles and possibly the columns change.
    afficherColonnes();

    // Always there, so that the window keeps its size: the advice, or why nothing can be imported.
    m_lbMessage->setText(reussie ? QStringLiteral("Vérifiez les mesures ci-dessous : rien ne change dans le journal "
                                                  "avant « Importer ».")
                                 : a.message);
    ColorerTexte(m_lbMessage, reussie ? QColor(0x20, 0x40, 0x80) : QColor(0xB0, 0x00, 0x00));
    // A failed analysis empties the preview.
    std::vector<MesureImportee> mesures = reussie ? a.mesures : std::vector<MesureImportee>();
    // Removes from the list the readings the journal already holds and returns how many there
    // were.
    m_dejaPresentes = RetirerDejaPresentes(mesures, m_journal);
    const int total = static_cast<int>(mesures.size());
    // Readings beyond the free rows are left out: 30 readings with 20 free rows leave out 10, the
    // first ones in the list.
    const int laissees = std::max(0, total - m_libres);
    std::vector<bool> memeMoment = MemeMomentAutresValeurs(mesures, m_journal);
    // Counts clashes only among readings that will be imported; the left-out prefix is skipped.
    const auto nbMemeMoment = static_cast<int>(std::count(memeMoment.begin() + laissees, memeMoment.end(), true));
    const bool remarques =
        std::any_of(mesures.begin(), mesures.end(), [](const MesureImportee& m) { return !m.remarques.isEmpty(); });
    m_modele->remplacer(std::move(mesures), laissees, std::move(memeMoment));
    // Any source that is not a file always shows remarks; a file shows them only when one of its
    // readings has some.
    montrerRemarques(!m_source.fichier || remarques);

    m_lbAImporter->setText(QString::number(total - laissees));
    m_lbDejaPresentes->setText(QString::number(m_dejaPresentes));
    m_lbPulsations->setText(QString::number(a.pulsationsSeules));
    m_lbDoubles->setText(QString::number(a.doublesDansFichier));
    m_lbRefusees->setText(QString::number(a.nbRefus));
    m_lbRefus->clear();
    for (const RefusImport& r : a.refus) {
        // Wider than the list, often: whole in its tip.
        m_lbRefus->addItem(r.texte());
        m_lbRefus->item(m_lbRefus->count() - 1)->setToolTip(r.texte());
    }
    // The analysis may list fewer refusals than it counted: with 25 counted and 20 listed, the
    // last line reads "… et 5 autres".
    if (a.nbRefus > static_cast<int>(a.refus.size()))
        m_lbRefus->addItem(QStringLiteral("… et %1 autres").arg(a.nbRefus - static_cast<int>(a.refus.size())));
    // Readings go after the last filled row, whatever is empty above it: said
    // plainly, so that a table whose last row is filled does not look full.
    if (laissees > 0 && m_libres == 0)
        m_lbPlace->setText(QStringLiteral("Les mesures s'ajoutent après la dernière ligne remplie du tableau, et "
                                          "c'est sa dernière, la ligne %1 : aucune n'y entre (%2 laissée(s) de côté).")
                               .arg(TableauMesures::NbLignes)
                               .arg(laissees));
    else if (laissees > 0)
        m_lbPlace->setText(QStringLiteral("Les mesures s'ajoutent après la dernière ligne remplie du tableau (ligne "
                                          "%1) : %2 mesure(s) entrent dans les lignes suivantes, les plus anciennes "
                                          "sont laissées de côté (%3).")
                               .arg(TableauMesures::NbLignes - m_libres)
                               .arg(total - laissees)
                               .arg(laissees));
    else
        m_lbPlace->setText(QStringLiteral("Lignes libres dans le tableau : %1.").arg(m_libres));
    // The clash note is put in front of the room message, not in place of it.
    if (nbMemeMoment > 0)
        m_lbPlace->setText(
            QStringLiteral("%1 : même date et même heure qu'une mesure du journal, d'autres valeurs ; "
                           "les deux sont gardées (en orange). ")
                .arg(nbMemeMoment == 1 ? QStringLiteral("1 mesure") : QStringLiteral("%1 mesures").arg(nbMemeMoment)) +
            m_lbPlace->text());
    // The session widgets appear only when the analysis found session averages.
    const bool seances = reussie && a.moyennesSeance > 0;
    m_lbSeance->setVisible(seances);
    m_cbMoyennes->setVisible(seances);
    if (seances) {
        // The count reported depends on whether averages or individual readings are imported.
        const int importees = (m_reglages.moyennesSeance ? a.moyennesSeance : a.mesuresSeance);
        m_lbSeance->setText(
            m_reglages.moyennesSeance
                ? QStringLiteral("Séances de plusieurs mesures (TruRead) : leurs moyennes sont importées (%1), leurs "
                                 "mesures laissées de côté (%2).")
                      .arg(importees)
                      .arg(a.laisseesSeance)
                : QStringLiteral("Séances de plusieurs mesures (TruRead) : leurs mesures sont importées (%1), les "
                                 "moyennes que l'application en a faites laissées de côté (%2), pour qu'une séance "
                                 "ne compte qu'une fois.")
                      .arg(importees)
                      .arg(a.laisseesSeance));
    }
    // Impossible dates said by a cuff's analysis in its refusals: offered to keep.
    const bool datesImpossibles =
        !m_source.fichier &&
        (m_reglages.garderDatesImpossibles || std::any_of(a.refus.begin(), a.refus.end(), [](const RefusImport& r) {
             return r.raison.startsWith(QStringLiteral("date impossible"));
         }));
    m_cbDatesImpossibles->setVisible(datesImpossibles);
    // Importing is possible only after a successful analysis.
    m_btImporter->setEnabled(reussie);
}

void TWdImport::afficherColonnes()
{
    const AnalyseImport& a = m_analyse;
    const int nb = static_cast<int>(a.roles.size());
    // Same columns: the lists are set where they are (one of them may be the caller).
    if (m_grilleColonnes && static_cast<int>(m_cbRoles.size()) == nb && nb > 0) {
        for (int c = 0; c < nb; ++c) {
            const QSignalBlocker bloque(m_cbRoles[static_cast<size_t>(c)]);
            m_cbRoles[static_cast<size_t>(c)]->setCurrentIndex(
                m_cbRoles[static_cast<size_t>(c)]->findData(static_cast<int>(a.roles[static_cast<size_t>(c)])));
        }
        return;
    }
    m_cbRoles.clear();
    if (m_grilleColonnes)
        m_colonnes->takeWidget()->deleteLater();
    m_grilleColonnes = new QWidget;
    m_grilleColonnes->setObjectName(QStringLiteral("PaColonnes"));
    auto* grille = new QGridLayout(m_grilleColonnes);
    grille->setHorizontalSpacing(10);
    grille->setVerticalSpacing(2);
    if (a.xml) {
        grille->addWidget(new QLabel(QStringLiteral("Export XML d'Apple Health : chaque mesure de tension y est un "
                                                    "enregistrement,\nla pulsation celle mesurée à deux minutes près."),
                                     m_grilleColonnes),
                          0, 0);
    } else if (nb == 0) {
        grille->addWidget(new QLabel(QStringLiteral("Aucune colonne reconnue."), m_grilleColonnes), 0, 0);
    }
    // Row 0 holds each column's header, row 1 its role list, and the following rows the example
    // cells.
    for (int c = 0; c < nb; ++c) {
        // Columns without a title are named by their position, counted from 1.
        const QString titre = c < a.titres.size() ? a.titres[c] : QStringLiteral("Colonne %1").arg(c + 1);
        auto* entete = new QLabel(QStringLiteral("<b>%1</b>").arg(Exemple(titre).toHtmlEscaped()), m_grilleColonnes);
        entete->setToolTip(titre);
        grille->addWidget(entete, 0, c);
        QComboBox* role = Liste(m_grilleColonnes, QStringLiteral("CbRole%1").arg(c));
        for (const RoleColonne r : RolesProposes)
            role->addItem(NomRole(r), static_cast<int>(r));
        role->setCurrentIndex(role->findData(static_cast<int>(a.roles[static_cast<size_t>(c)])));
        // The column index is captured so that a choice is recorded for its own column.
        connect(role, &QComboBox::currentIndexChanged, this, [this, c](int index) { choisirRole(c, index); });
        grille->addWidget(role, 1, c);
        m_cbRoles.push_back(role);
        for (size_t l = 0; l < a.exemples.size(); ++l) {
            const QStringList& cellules = a.exemples[l];
            auto* exemple = new QLabel(c < cellules.size() ? Exemple(cellules[c]) : QString(), m_grilleColonnes);
            ColorerTexte(exemple, QColor(0x40, 0x40, 0x80));
            grille->addWidget(exemple, static_cast<int>(l) + 2, c);
        }
    }
    // The stretch below the last example row keeps the rows packed at the top.
    grille->setRowStretch(static_cast<int>(a.exemples.size()) + 2, 1);
    m_grilleColonnes->adjustSize();
    m_colonnes->setWidget(m_grilleColonnes);
}

// Records a role chosen for a column and rebuilds the roles sent to the analysis from all recorded
// choices.
void TWdImport::choisirRole(int colonne, int indexCombo)
{
    // A negative index comes from a list with nothing selected and is not a choice.
    if (indexCombo < 0)
        return;
    const auto choisi = static_cast<RoleColonne>(m_cbRoles[static_cast<size_t>(colonne)]->itemData(indexCombo).toInt());
    // The user's choices, the latest last. A role chosen later for another column
    // takes precedence over an earlier choice, which comes back when that column
    // changes again: passing over a list with the keyboard takes nothing away for good.
    std::erase_if(m_choix, [colonne](const auto& choix) { return choix.first == colonne; });
    m_choix.emplace_back(colonne, choisi);
    m_reglages.roles.clear();
    // Walking from newest to oldest gives each role, other than Ignoree, to the column that chose
    // it last. For example, Date on column 0 and then Date on column 2 leaves column 0 out of the
    // settings; if column 2 is then changed to Maxima, column 0's Date applies again.
    for (auto choix = m_choix.rbegin(); choix != m_choix.rend(); ++choix) {
        const bool pris = choix->second != RoleColonne::Ignoree &&
                          std::any_of(m_reglages.roles.begin(), m_reglages.roles.end(),
                                      [&](const auto& role) { return role.second == choix->second; });
        if (!pris)
            m_reglages.roles.emplace(choix->first, choix->second);
    }
    // The new roles take effect through a fresh analysis.
    analyser();
}
