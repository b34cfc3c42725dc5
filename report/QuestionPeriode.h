#pragma once

#include "report/core/OptionsRapport.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// The period of a report: a window of rows described by `fenetre`, or the dates
// du..au; with the guideline to judge by, whether the readings are listed, and the
// products that are not blood-pressure treatments.
struct DemandePeriode {
    bool parDates = false;
    QDate du;
    QDate au;
    QString fenetre;
    NormeTension norme = NormeTension::Esc2024;
    bool listeMesures = false;
    // The names set apart from the treatments: those of other periods too, so that
    // what the user set apart once stays so.
    QStringList horsTension = {};
    // The products the readings of a period (window or dates, as in the request)
    // name, each once, for the dialog to ask about; none when not given.
    std::function<QStringList(const DemandePeriode&)> produitsPeriode = {};
};

// The question the report asks before writing: given to the report's command, so
// that tests can script the answer instead of opening the period dialog.
class QuestionPeriode {
public:
    virtual ~QuestionPeriode() = default;
    // Asks for the period of a report, starting from a proposal; nothing when cancelled.
    virtual std::optional<DemandePeriode> demander(QWidget* parent, const DemandePeriode& proposee) = 0;
};
