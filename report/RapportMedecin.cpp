/*
 * Runs the report command. Proposition builds the dialog's starting request from the table and the
 * saved options, and `question` answers it. The answer's choices go back into `options`, and the
 * chosen period is prepared, written as a PDF and reported in a message.
 */
#include "report/RapportMedecin.h"

#include "journal/core/TableauMesures.h"
#include "platform/Contexte.h"
#include "platform/Dialogues.h"
#include "platform/core/Horloge.h"
#include "report/QuestionPeriode.h"
#include "report/core/OptionsRapport.h"
#include "report/core/RapportPdf.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The proposed dates span the window's dated readings, from earliest to latest, or fall on today
// when none has a date. A measurement week in the options replaces them and selects the dates
// mode.
DemandePeriode Proposition(const TableauMesures& tableau, const PeriodeRapport& fenetre, int ligneCourante,
                           const QDate& aujourdhui, const OptionsRapport& options)
{
    std::optional<QDate> du;
    std::optional<QDate> au;
    for (const MesureRapport& m : LireMesures(tableau, fenetre).mesures)
        if (m.date) {
            du = du ? std::min(*du, *m.date) : *m.date;
            au = au ? std::max(*au, *m.date) : *m.date;
        }
    DemandePeriode proposee;
    // The graph's rows end at the current row, except near the table's start.
    proposee.fenetre = fenetre.lgFin == ligneCourante
                           ? QStringLiteral("Les 186 lignes du graphe, de la ligne %1 à la ligne courante %2")
                                 .arg(fenetre.lgDeb)
                                 .arg(fenetre.lgFin)
                           : QStringLiteral("Les 186 lignes du graphe, de la ligne %1 à la ligne %2 (la ligne "
                                            "courante est la %3)")
                                 .arg(fenetre.lgDeb)
                                 .arg(fenetre.lgFin)
                                 .arg(ligneCourante);
    proposee.du = du.value_or(aujourdhui);
    proposee.au = au.value_or(aujourdhui);
    if (options.semaineMesures) {
        proposee.parDates = true;
        proposee.du = options.semaineMesures->first;
        proposee.au = options.semaineMesures->second;
    }
    proposee.norme = options.norme;
    proposee.listeMesures = options.listeMesures;
    proposee.horsTension = options.horsTension;
    // The callback holds the table by reference and the window by copy, so it stays valid only
    // while the table lives.
    proposee.produitsPeriode = [&tableau, fenetre](const DemandePeriode& demande) {
        const PeriodeRapport periode = demande.parDates ? PeriodeDates(tableau, demande.du, demande.au) : fenetre;
        return ProduitsDesMesures(LireMesures(tableau, periode).mesures);
    };
    return proposee;
}
} // namespace

void EcrireRapportMedecin(QWidget* parent, const TableauMesures& tableau, const Contexte& contexte,
                          QuestionPeriode& question, const QString& repertoire, const QString& nomFichier,
                          OptionsRapport& options)
{
    // The clock is read once, so the report's date and the file name agree.
    const QDateTime maintenant = contexte.horloge.maintenant();
    const PeriodeRapport fenetre = PeriodeFenetre(tableau.ligneCourante());
    const std::optional<DemandePeriode> demande =
        question.demander(parent, Proposition(tableau, fenetre, tableau.ligneCourante(), maintenant.date(), options));
    // When cancelled, `options` stay as they came and nothing is written.
    if (!demande)
        return;
    // These choices are kept even if the report then turns out empty or fails to write; the chosen
    // period is not stored.
    options.norme = demande->norme;
    options.listeMesures = demande->listeMesures;
    options.horsTension = demande->horsTension;
    const PeriodeRapport periode = demande->parDates ? PeriodeDates(tableau, demande->du, demande->au) : fenetre;

    const ContenuRapport contenu =
        PreparerRapport(tableau, periode, maintenant, QFileInfo(nomFichier).fileName(), options);
    if (contenu.statistiques.nbMesures == 0) {
        contexte.dialogues.information(parent, QString::fromUtf8(MessageRapportVide));
        return;
    }
    // The directory is joined with no separator added, so it must end with one.
    const QString chemin = repertoire + NomFichierRapport(maintenant);
    // The native form is only for display; the write and the message's file both use `chemin`.
    const QString montre = QDir::toNativeSeparators(chemin);
    if (EcrireRapportPdf(chemin, contenu, contexte.fichiers))
        contexte.dialogues.informationFichier(parent, QString::fromUtf8(MessageRapportEcrit) + montre, chemin);
    else
        contexte.dialogues.information(parent, QString::fromUtf8(MessageRapportEchec) + montre +
                                                   QString::fromUtf8(ConseilRapportEchec));
}
