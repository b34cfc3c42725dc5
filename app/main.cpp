#include "app/Contexte.h"
#include "app/Fenetres.h"
#include "app/TWdMain.h"
#include "platform/DialoguesQt.h"
#include "platform/core/Horloge.h"
#include "platform/core/RepertoireProgramme.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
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
    QCoreApplication::setOrganizationName(QStringLiteral("SyDiCardo"));
    QCoreApplication::setApplicationName(QStringLiteral("SyDiCardo"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QIcon icone;
    for (const char* taille : {"32", "64", "256"})
        icone.addFile(QStringLiteral(":/icons/sydicardo-%1.png").arg(QLatin1String(taille)));
    QApplication::setWindowIcon(icone);
    QTranslator traduction;
    if (traduction.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&traduction);

    const HorlogeSysteme horloge;
    DialoguesQt dialogues;
    const Contexte contexte{QCoreApplication::applicationDirPath(), DossierUtilisateur(), horloge, dialogues};
    Fenetres fenetres(contexte);
    fenetres.WdMain()->show();
    return application.exec();
}
