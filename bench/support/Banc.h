#pragma once

#include "app/ChoixSauvegarde.h"
#include "app/Fenetres.h"
#include "journal/core/TableauMesures.h"
#include "platform/Contexte.h"
#include "platform/Dialogues.h"
#include "report/QuestionPeriode.h"
#include "support/HorlogeFixe.h"

#include <QString>
#include <QTemporaryDir>
#include <qnamespace.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;
class TWdMain;

// What the benchmarks share: the application object, dialogs that answer at once,
// the full journal and the whole program started over it.

// Widgets need one application object for the whole run; offscreen unless told otherwise.
void AssurerApplication();
// Ends the application object, if any, before the program's exit.
void FermerApplication();

// Delivers what is pending, the repaints among them: what the user sees of an
// action lands in the frame after it, so every measured action ends with this.
void Afficher();

// Dialogs that open nothing: questions get `reponse`, the file dialog returns
// `fichier`, and a window shown "modally" is shown, painted once and hidden again,
// as when the user opens it and closes it at once; the report's period is the one
// proposed, or what `periode` makes of it, and the backup chosen the newest. The
// last information shown is kept, for a benchmark to tell a failure from success.
class DialoguesMuets final : public Dialogues, public QuestionPeriode, public ChoixSauvegarde {
public:
    Reponse reponse = Reponse::Oui;
    QString fichier;
    std::function<DemandePeriode(DemandePeriode)> periode;
    QString derniereInformation;

    Reponse question(QWidget*, const QString&) override { return reponse; }
    Reponse questionAnnulable(QWidget*, const QString&) override { return reponse; }
    void information(QWidget*, const QString& texte) override { derniereInformation = texte; }
    QString ouvrirFichier(QWidget*, const QString&, const QString&, const QString&) override { return fichier; }
    void montrerModal(QWidget* fenetre) override;
    std::optional<DemandePeriode> demander(QWidget*, const DemandePeriode& proposee) override
    {
        return periode ? periode(proposee) : proposee;
    }
    std::optional<qsizetype> choisir(QWidget*, const QList<SauvegardeProposee>& sauvegardes) override
    {
        return sauvegardes.isEmpty() ? std::nullopt : std::optional<qsizetype>(0);
    }
};

// Clicks the control of that object name inside `fenetre` (stops the run if there is none).
void Cliquer(QWidget* fenetre, const QString& nom);
// Presses a key in the control of that object name inside `fenetre`.
void Taper(QWidget* fenetre, const QString& nom, Qt::Key touche);

// 4000 rows of lifelike readings with their products, every row filled (one pulse
// left out, at row 140): the heaviest journal the program holds.
std::vector<TableauMesures::Ligne> JournalPlein();

// Writes the program's files into `dossier` as a user of a full journal has them:
// the full journal in "SyDiCardo.dat", the settings naming it (help not shown at
// start), three products; and the same journal exported to "Journal.csv".
void EcrireFichiersProgramme(const QString& dossier);

// The program as a user has it: the five windows over a program folder of its own
// holding a full journal, started (the journal read from its data file), the main
// window shown and painted.
class BancProgramme {
public:
    BancProgramme();
    ~BancProgramme();

    TWdMain& main() const;
    Fenetres& fenetres() const { return *m_fenetres; }
    DialoguesMuets& dialogues() { return m_dialogues; }
    TableauMesures& tableau() const;
    HorlogeFixe& horloge() { return m_horloge; }
    QString chemin(const QString& nom) const { return m_dossier.filePath(nom); }

private:
    QTemporaryDir m_dossier;
    QTemporaryDir m_dossierUtilisateur;
    HorlogeFixe m_horloge;
    DialoguesMuets m_dialogues;
    Contexte m_contexte;
    std::unique_ptr<Fenetres> m_fenetres;
};
