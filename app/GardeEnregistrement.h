#pragma once

#include "journal/core/TableauMesures.h"

#include <QString>

#include <optional>

class Dialogues;
class QWidget;

// Keeps a reading typed in from silently replacing another one. The current row is
// overwritten as it stands when the user loaded it into the entry fields (a click on
// the grid, the navigation buttons): that is how a reading is corrected. A row that
// holds a reading the user did not load (the current row moved down after the
// previous recording, the wheel, "Vide", a file read) is another reading: the user
// is asked first, and the default answer keeps both.
class GardeEnregistrement {
public:
    GardeEnregistrement(const TableauMesures& tableau, Dialogues& dialogues, QWidget* fenetre);

    // The current row was loaded into the entry fields, as it stands now.
    void noterChargee();
    // The current row was changed from the entry panel (its date and time): still the
    // reading loaded, when it was.
    void noterCorrigee();

    // Where the reading typed (the three value texts) is to be recorded: the current
    // row, or the first empty row after the data when the user keeps both readings.
    // Nothing when the user cancelled or when there is no room to keep both.
    std::optional<int> ligneOuEnregistrer(const QString& maxi, const QString& mini, const QString& pulse);

    // The current row holds a reading the user did not load (readings imported onto it, say).
    bool autreMesureCourante() const { return autreMesure(m_tableau.ligneCourante()); }

    // The first row after the table's last filled row; nothing when row 4000 is filled.
    static std::optional<int> ligneApresDonnees(const TableauMesures& tableau);

private:
    // The current row holds a reading that is not the one the user loaded.
    bool autreMesure(int ligne) const;

    const TableauMesures& m_tableau;
    Dialogues& m_dialogues;
    QWidget* m_fenetre;
    int m_ligneChargee = 0;
    TableauMesures::Ligne m_contenuCharge{};
};
