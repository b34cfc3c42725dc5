#pragma once

#include "report/core/OptionsRapport.h"

#include <QDate>
#include <QString>

#include <optional>

class QWidget;

// The period of a report: a window of rows described by `fenetre`, or the dates
// du..au; with the guideline to judge by and whether the readings are listed.
struct DemandePeriode {
    bool parDates = false;
    QDate du;
    QDate au;
    QString fenetre;
    NormeTension norme = NormeTension::Esc2024;
    bool listeMesures = false;
};

// The question the report asks before writing: given to the report's command, so
// that tests can script the answer instead of opening the period dialog.
class QuestionPeriode {
public:
    virtual ~QuestionPeriode() = default;
    // Asks for the period of a report, starting from a proposal; nothing when cancelled.
    virtual std::optional<DemandePeriode> demander(QWidget* parent, const DemandePeriode& proposee) = 0;
};
