/*
 * Drives the started program as a user would. It can place a products file before starting, then
 * keeps the main window and waits for it to become active. Helpers find that window's widgets by
 * object name, click pad keys, send keys to the focused widget and write readings straight into
 * the table.
 */
#include "Saisie.h"

#include "platform/Panneau.h"

#include <QApplication>

Saisie::Saisie(const QByteArray& fichierProduits)
{
    // A default, null array writes no file; an empty but non-null one is still written.
    if (!fichierProduits.isNull())
        p.env.ecrire(QStringLiteral("Sydicardo.prd"), fichierProduits);
    p.demarrer();
    m = p.fenetres->WdMain();
    m->activateWindow();
    (void)QTest::qWaitForWindowActive(m);
}

QLineEdit* Saisie::champ(const char* nom) const { return m->findChild<QLineEdit*>(QString::fromLatin1(nom)); }

QLabel* Saisie::panneau(const char* nom) const { return m->findChild<QLabel*>(QString::fromLatin1(nom)); }

QWidget* Saisie::controle(const char* nom) const { return m->findChild<QWidget*>(QString::fromLatin1(nom)); }

void Saisie::pad(const QString& touches) const
{
    for (const QChar c : touches) {
        // 'D' maps to PaPadDel, and any other character is appended, so '7' clicks PaPad7 and 'V'
        // clicks PaPadV. A name with no widget is skipped.
        const QString nom = c == QLatin1Char('D') ? QStringLiteral("PaPadDel") : QStringLiteral("PaPad") + c;
        QWidget* touche = m->findChild<QWidget*>(nom);
        if (touche)
            QTest::mouseClick(touche, Qt::LeftButton);
    }
}

void Saisie::touche(Qt::Key cle, Qt::KeyboardModifiers modificateurs) const
{
    QTest::keyClick(focus(), cle, modificateurs);
}

void Saisie::pave(const QString& chiffres) const
{
    for (const QChar c : chiffres)
        touche(static_cast<Qt::Key>(Qt::Key_0 + c.digitValue()), Qt::KeypadModifier);
}

QWidget* Saisie::focus() const { return m->focusWidget(); }

QColor Saisie::couleurPad() const { return CouleurFond(panneau("PaPad")); }

void Saisie::remplir(int ligne, const QString& pulse) const
{
    TableauMesures& t = m->tableau();
    t.setCellule(TableauMesures::ColDate, ligne, QStringLiteral("01/02/2024"));
    t.setCellule(TableauMesures::ColHeure, ligne, QStringLiteral("08:05:30"));
    t.setCellule(TableauMesures::ColMaxi, ligne, QStringLiteral("120"));
    t.setCellule(TableauMesures::ColMini, ligne, QStringLiteral("80"));
    t.setCellule(TableauMesures::ColPulse, ligne, pulse);
}
