/*
 * Builds the label beside the grid's horizontal scroll bar and keeps it in step with the journal's
 * state. Texte picks the sentence for that state. afficher sets it as text and tooltip, and shows
 * the label only when the sentence is not empty. texte returns what is visible.
 */
#include "app/LigneEtatJournal.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QScrollBar>

LigneEtatJournal::LigneEtatJournal(QAbstractScrollArea* grille) : m_ligne(new QLabel(grille))
{
    m_ligne->setObjectName(QStringLiteral("LbEtatJournal"));
    m_ligne->setContentsMargins(4, 0, 8, 0);
    // A fixed width leaves the rest of the bar's row to the scroll bar itself.
    m_ligne->setFixedWidth(470);
    // Beside the scroll bar, which keeps the rest of the width: the grid keeps its size.
    grille->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grille->addScrollBarWidget(m_ligne, Qt::AlignLeft);
    // Hidden until afficher has something to say.
    m_ligne->hide();
}

QString LigneEtatJournal::Texte(const DocumentJournal& document)
{
    using Etat = DocumentJournal::EtatTableau;
    // A journal held by another copy of the program overrides every other state.
    if (document.tenuAilleurs())
        return QStringLiteral("Ouvert par une autre copie de SyDiCardo : rien n'est enregistré ici.");
    switch (document.etatTableau()) {
    case Etat::DuFichier:
        // A table read from its file with no save time says nothing.
        if (!document.sauveA().isValid())
            return {};
        // A valid save time of 14:05:09 on 3 March 2024 reads "Enregistré le 03/03/2024 à
        // 14:05:09."
        return QStringLiteral("Enregistré le %1 à %2.")
            .arg(document.sauveA().toString(QStringLiteral("dd/MM/yyyy")),
                 document.sauveA().toString(QStringLiteral("HH:mm:ss")));
    case Etat::SansFichier:
        return QStringLiteral("Le fichier n'existe pas encore : rien n'est enregistré.");
    case Etat::Illisible:
        return QStringLiteral("Le fichier n'a pas pu être lu : le tableau n'est pas le sien.");
    case Etat::Recupere:
        return QStringLiteral("Mesures récupérées d'un fichier abîmé, pas encore enregistrées.");
    case Etat::Sauvegarde:
        return QStringLiteral("Sauvegarde relue, pas encore enregistrée dans le fichier.");
    case Etat::Csv:
        return QStringLiteral("Fichier CSV relu, pas encore enregistré.");
    case Etat::Importees:
        return QStringLiteral("Mesures importées, pas encore enregistrées.");
    case Etat::EchecEcriture:
        return QStringLiteral("La dernière sauvegarde a échoué : le fichier n'a pas changé.");
    case Etat::SauvegardeRefusee:
        return QStringLiteral("La dernière sauvegarde n'a pas été faite : le fichier n'a pas changé.");
    }
    // Reached only by a state value outside the listed cases.
    return {};
}

void LigneEtatJournal::afficher(const DocumentJournal& document)
{
    const QString texte = Texte(document);
    m_ligne->setText(texte);
    m_ligne->setToolTip(texte);
    m_ligne->setVisible(!texte.isEmpty());
}

// A hidden label reads as empty, even though it keeps its last text.
QString LigneEtatJournal::texte() const { return m_ligne->isHidden() ? QString() : m_ligne->text(); }
