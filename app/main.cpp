#include "app/Application.h"
#include "platform/Contexte.h"
#include "app/Fenetres.h"
#include "app/TWdMain.h"
#include "app/DialoguesQt.h"
#include "platform/core/AccesFichiers.h"
#include "platform/core/Horloge.h"
#include "platform/core/RepertoireProgramme.h"

#include <QApplication>
#include <QTranslator>

#include <cstdio>

namespace {
bool AffichageDisponible()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}
}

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

    const HorlogeSysteme horloge;
    DialoguesQt dialogues;
    const Contexte contexte{QCoreApplication::applicationDirPath(), DossierUtilisateur(), horloge, dialogues,
                           AccesFichiers::disque()};
    Fenetres fenetres(contexte);
    fenetres.WdMain()->show();
    return application.exec();
}
