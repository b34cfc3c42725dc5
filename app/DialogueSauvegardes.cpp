/*
 * Builds the dialog from which the restore command picks a backup: one read-only row per proposed
 * backup, in the order given, with the first row selected at the start. Accepting closes the
 * dialog, by the button or by a double click on a row. The caller then reads choix(), which
 * returns the selected row. Because rows and list entries match one for one, that row number is
 * also the index into the list the caller passed.
 */
#include "app/DialogueSauvegardes.h"

#include "platform/BoutonsDialogue.h"
#include "platform/core/TextesDateHeure.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QTableWidgetItem* Cellule(const QString& texte, Qt::Alignment alignement)
{
    auto* cellule = new QTableWidgetItem(texte);
    cellule->setTextAlignment(alignement | Qt::AlignVCenter);
    return cellule;
}
} // namespace

DialogueSauvegardes::DialogueSauvegardes(const QList<SauvegardeProposee>& sauvegardes, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("WdSauvegardes"));
    setWindowTitle(QStringLiteral(" Restaurer une sauvegarde"));

    // The row count equals the list size, so row r always shows sauvegardes[r] and a row number
    // can serve as a list index.
    m_liste = new QTableWidget(static_cast<int>(sauvegardes.size()), 3, this);
    m_liste->setObjectName(QStringLiteral("LbSauvegardes"));
    m_liste->setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("Heure"), QStringLiteral("Mesures")});
    m_liste->verticalHeader()->hide();
    m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < m_liste->rowCount(); ++r) {
        const SauvegardeProposee& s = sauvegardes[r];
        m_liste->setItem(r, 0, Cellule(TexteDate(s.instant.date()), Qt::AlignLeft));
        m_liste->setItem(r, 1, Cellule(TexteHeure(s.instant.time()), Qt::AlignLeft));
        // A negative count shows "illisible" instead of a number, so a backup that could not be
        // read is still listed and can still be chosen.
        m_liste->setItem(
            r, 2, Cellule(s.mesures < 0 ? QStringLiteral("illisible") : QString::number(s.mesures), Qt::AlignRight));
    }
    m_liste->resizeColumnsToContents();
    m_liste->horizontalHeader()->setStretchLastSection(true);
    // Selecting the newest row lets Entrée restore it at once; an empty list leaves nothing
    // selected.
    if (m_liste->rowCount() > 0)
        m_liste->selectRow(0);
    connect(m_liste, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);

    const BoutonsDialogue boutons =
        CreerBoutonsDialogue(this, QStringLiteral("Restaurer"), QStringLiteral("BtRestaurer"));
    // With no rows the restore button stays disabled, so the dialog can only be cancelled.
    boutons.valider->setEnabled(m_liste->rowCount() > 0);
    connect(boutons.boite, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(
        new QLabel(QStringLiteral("Versions gardées du fichier, de la plus récente à la plus ancienne :"), this));
    colonne->addWidget(m_liste);
    colonne->addWidget(boutons.boite);
    resize(420, 360);
}

qsizetype DialogueSauvegardes::choix() const
{
    const QList<QTableWidgetSelectionRange> choisies = m_liste->selectedRanges();
    // Whole-row single selection leaves at most one range, whose top row is the choice; no
    // selection gives -1.
    return choisies.isEmpty() ? -1 : choisies.first().topRow();
}
