#include "app/Application.h"

#include "VersionProgramme.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

void PreparerApplication(QTranslator& traduction)
{
    QCoreApplication::setOrganizationName(QStringLiteral("SyDiCardo"));
    QCoreApplication::setApplicationName(QStringLiteral("SyDiCardo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SYDICARDO_VERSION));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Title bars and task bars want small icons; launchers take the installed ones.
    // Each picture is decoded here, at start: a 256-pixel one cost more than all the rest.
    // They are read as the PNG pictures they are: a reader left to find the format
    // (QIcon::addFile) first loads every image plugin of the system to ask it.
    QIcon icone;
    for (const char* taille : {"32", "64"}) {
        QImageReader lecteur(QStringLiteral(":/icons/sydicardo-%1.png").arg(QLatin1String(taille)), "png");
        lecteur.setAutoDetectImageFormat(false);
        icone.addPixmap(QPixmap::fromImage(lecteur.read()));
    }
    QApplication::setWindowIcon(icone);
    if (traduction.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&traduction);
}
