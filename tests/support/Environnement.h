#pragma once

#include "AccesDefaillant.h"
#include "DialoguesScriptes.h"
#include "app/Fenetres.h"
#include "platform/Contexte.h"
#include "support/HorlogeFixe.h"

#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

// A program folder of its own, a fixed clock and scripted dialogs for one test.
struct Environnement {
    QTemporaryDir dossier;
    QTemporaryDir dossierUtilisateur;
    // The user's configuration folder, for the autostart folder inside it.
    QTemporaryDir dossierConfig;
    HorlogeFixe horloge{QDateTime(QDate(2024, 3, 5), QTime(7, 4, 9))};
    DialoguesScriptes dialogues;
    // The real files, until a test makes a read or a write fail.
    AccesDefaillant acces;
    Contexte contexte{dossier.path(), dossierUtilisateur.path(), horloge, dialogues, acces};

    // The program folder, ending with "/".
    QString repertoire() const { return dossier.path() + QLatin1Char('/'); }
    QString chemin(const QString& nom) const { return repertoire() + nom; }
    // Writes a file into the program folder.
    void ecrire(const QString& nom, const QByteArray& contenu) const;
    QByteArray lire(const QString& nom) const;
    // The user's autostart folder, not made until something is written into it.
    QString dossierDemarrage() const { return dossierConfig.filePath(QStringLiteral("autostart")); }
};

// The five windows over an Environnement; demarrer() shows the main window, which
// runs its start-up sequence with the answers scripted beforehand.
struct Programme {
    Environnement env;
    std::unique_ptr<Fenetres> fenetres;

    Programme();
    ~Programme();
    void demarrer();
};

// Saves a picture of the widget into $SYDICARDO_CAPTURES/<nom>.png when that
// variable is set, so that a person can look at what a test drove.
void Capturer(QWidget* controle, const QString& nom);
