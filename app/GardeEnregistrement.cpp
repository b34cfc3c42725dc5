/*
 * Remembers which row the user loaded into the entry fields and what that row held, so that
 * recording a typed reading can tell a correction from an overwrite of another reading. The caller
 * calls noterChargee on each load and noterCorrigee after a date or time edit. ligneOuEnregistrer
 * then returns the row to write. When the current row holds another reading, it first asks the
 * user through Dialogues.
 */
#include "app/GardeEnregistrement.h"

#include "platform/Dialogues.h"

namespace {
// Empty cells show as a dash in the question, so a missing value is visible.
QString Valeur(const QString& texte) { return texte.isEmpty() ? QStringLiteral("—") : texte; }

QString Valeurs(const QString& maxi, const QString& mini, const QString& pulse)
{
    return QStringLiteral("Maxima %1, Minima %2, Pulsation %3").arg(Valeur(maxi), Valeur(mini), Valeur(pulse));
}

QString Cellule(const TableauMesures& tableau, int colonne, int ligne) { return tableau.cellule(colonne, ligne); }
} // namespace

GardeEnregistrement::GardeEnregistrement(const TableauMesures& tableau, Dialogues& dialogues, QWidget* fenetre)
    : m_tableau(tableau), m_dialogues(dialogues), m_fenetre(fenetre)
{
}

void GardeEnregistrement::noterChargee()
{
    m_ligneChargee = m_tableau.ligneCourante();
    // The row's whole content is kept, so any later change to it is noticed.
    m_contenuCharge = m_tableau.ligne(m_ligneChargee);
}

void GardeEnregistrement::noterCorrigee()
{
    // An edit on the loaded row refreshes the copy, so the row still counts as the one loaded; an
    // edit on any other row leaves the copy alone.
    if (m_tableau.ligneCourante() == m_ligneChargee)
        m_contenuCharge = m_tableau.ligne(m_ligneChargee);
}

bool GardeEnregistrement::autreMesure(int ligne) const
{
    // An empty row never holds another reading, so typing into it needs no question.
    if (m_tableau.estLigneVide(ligne))
        return false;
    // On the loaded row, content changed since it was noted (by an import, say) makes it another
    // reading too.
    return ligne != m_ligneChargee || m_tableau.ligne(ligne) != m_contenuCharge;
}

std::optional<int> GardeEnregistrement::ligneApresDonnees(const TableauMesures& tableau)
{
    // Walks up from the last row: with rows 1 to 12 filled, derniere stops at 12 and 13 is
    // returned; an empty table ends at 0 and gives row 1.
    int derniere = TableauMesures::NbLignes;
    while (derniere >= 1 && tableau.estLigneVide(derniere))
        --derniere;
    // The last row is filled, so no row follows the data.
    if (derniere >= TableauMesures::NbLignes)
        return std::nullopt;
    return derniere + 1;
}

std::optional<int> GardeEnregistrement::ligneOuEnregistrer(const QString& maxi, const QString& mini,
                                                           const QString& pulse)
{
    const int r = m_tableau.ligneCourante();
    if (!autreMesure(r))
        return r;
    const QString presente =
        QStringLiteral("La ligne %1 contient déjà une mesure, que vous n'avez pas ouverte pour la corriger :\n"
                       "    %2 à %3 : %4\n"
                       "Nouvelle mesure :\n"
                       "    %5\n\n")
            .arg(r)
            .arg(Valeur(Cellule(m_tableau, TableauMesures::ColDate, r)),
                 Valeur(Cellule(m_tableau, TableauMesures::ColHeure, r)),
                 Valeurs(Cellule(m_tableau, TableauMesures::ColMaxi, r), Cellule(m_tableau, TableauMesures::ColMini, r),
                         Cellule(m_tableau, TableauMesures::ColPulse, r)),
                 Valeurs(maxi, mini, pulse));
    const std::optional<int> libre = ligneApresDonnees(m_tableau);
    // No free row: both readings cannot be kept, so the user is only told and nothing is recorded.
    if (!libre) {
        m_dialogues.information(
            m_fenetre, presente + QStringLiteral("Le tableau n'a plus de ligne libre après ses données : rien n'est "
                                                 "enregistré. Pour corriger la mesure de la ligne %1, cliquez sur "
                                                 "elle puis tapez ses valeurs ; sinon, effacez une ligne.")
                                      .arg(r));
        return std::nullopt;
    }
    switch (m_dialogues.questionMesureRemplie(
        m_fenetre,
        presente + QStringLiteral("Garder les deux : la nouvelle mesure va à la ligne %1, la première ligne libre "
                                  "après les données.\n"
                                  "Remplacer : la mesure de la ligne %2 est effacée et remplacée par la nouvelle.\n"
                                  "Annuler : rien n'est enregistré ; la nouvelle mesure reste dans les champs.")
                       .arg(*libre)
                       .arg(r))) {
    // Oui keeps both and Non replaces; Annuler and any other answer record nothing, leaving the
    // values in the fields.
    case Dialogues::Reponse::Oui:
        return *libre;
    case Dialogues::Reponse::Non:
        return r;
    default:
        return std::nullopt;
    }
}
