/*
 * Gives tests file helpers on the temporary program folder and builds the windows over a fresh
 * environment. The main window's questions go to the scripted dialogs, and a helper saves widget
 * pictures on request.
 */
#include "Environnement.h"

#include "app/TWdMain.h"

#include <QFile>
#include <QTest>

void Environnement::ecrire(const QString& nom, const QByteArray& contenu) const
{
    QFile f(chemin(nom));
    // A failed open is ignored, just as lire returns an empty array when it cannot open the file.
    if (f.open(QIODevice::WriteOnly))
        f.write(contenu);
}

QByteArray Environnement::lire(const QString& nom) const
{
    QFile f(chemin(nom));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// env is declared before fenetres, so its context exists when the windows are built.
Programme::Programme() : fenetres(std::make_unique<Fenetres>(env.contexte))
{
    fenetres->WdMain()->setQuestions(env.dialogues, env.dialogues);
    fenetres->WdMain()->setRappels({env.dossierDemarrage(), QStringLiteral("/usr/bin/sydicardo")});
}

Programme::~Programme()
{
    if (fenetres && fenetres->WdMain()->isVisible())
        fenetres->WdMain()->hide();
}

void Programme::demarrer()
{
    // The result of the exposure wait is discarded, so the test goes on even if the window never
    // appears.
    fenetres->WdMain()->show();
    (void)QTest::qWaitForWindowExposed(fenetres->WdMain());
}

void Capturer(QWidget* controle, const QString& nom)
{
    const QByteArray dossier = qgetenv("SYDICARDO_CAPTURES");
    // Without the variable nothing is saved.
    if (dossier.isEmpty())
        return;
    controle->grab().save(QString::fromLocal8Bit(dossier) + QLatin1Char('/') + nom + QStringLiteral(".png"));
}
