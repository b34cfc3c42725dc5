/*
 * Starts the program only when a graphical display is available, then prepares the Qt application
 * and its translation and allows one running instance per program folder. A shared context (clock,
 * dialogs, disk access) builds the windows; the main window gets its question dialogs and reminder
 * settings. A later launch's call brings the main window forward. The window starts through
 * DemarrerCache when ArgumentCache is passed, otherwise shown.
 */
#include "app/Application.h"
#include "app/DialoguesQt.h"
#include "app/Fenetres.h"
#include "app/TWdMain.h"
#include "platform/Contexte.h"
#include "platform/PremierPlan.h"
#include "platform/core/AccesFichiers.h"
#include "platform/core/Horloge.h"
#include "platform/core/InstanceUnique.h"
#include "platform/core/RepertoireProgramme.h"
#include "reminders/core/DemarrageSession.h"

#include <QApplication>
#include <QDBusConnection>
#include <QTranslator>

#include <cstdio>

namespace {
bool AffichageDisponible()
{
    // QT_QPA_PLATFORM also counts, so an explicitly chosen platform plugin can run without an X11
    // or Wayland display.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}
} // namespace

int main(int argc, char** argv)
{
    if (!AffichageDisponible()) {
        std::fputs("SyDiCardo a besoin d'un écran graphique : aucun affichage (DISPLAY ou WAYLAND_DISPLAY) "
                   "n'est disponible.\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QTranslator traduction;
    PreparerApplication(traduction);

    // A second start brings the running window forward instead of opening a second
    // editor on the same journal.
    InstanceUnique instance(InstanceUnique::nomPour(
        CheminRepertoireProgramme(QCoreApplication::applicationDirPath(), DossierUtilisateur())));
    // A false return ends this process with status 0, so the second start is not reported as a
    // failure.
    if (!instance.demarrer())
        return 0;

    const HorlogeSysteme horloge;
    DialoguesQt dialogues;
    const Contexte contexte{QCoreApplication::applicationDirPath(), DossierUtilisateur(), horloge, dialogues,
                            AccesFichiers::disque()};
    Fenetres fenetres(contexte);
    fenetres.WdMain()->setQuestions(dialogues, dialogues);
    // The session bus is reached through a lambda, so it is only opened when that function is
    // called.
    fenetres.WdMain()->setRappels({DossierDemarrageSession(), QCoreApplication::applicationFilePath(),
                                   [] { return std::optional(QDBusConnection::sessionBus()); }});
    QObject::connect(&instance, &InstanceUnique::appelee, fenetres.WdMain(),
                     [&fenetres] { AmenerAuPremierPlan(fenetres.WdMain()); });
    if (QCoreApplication::arguments().contains(ArgumentCache))
        fenetres.WdMain()->DemarrerCache();
    else
        fenetres.WdMain()->show();
    return application.exec();
}
