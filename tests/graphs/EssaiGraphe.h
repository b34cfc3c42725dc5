/*
 * Test fixture template in which each test owns its own Environnement and TableauMesures. ouvrir
 * sets the table's current row before showing the window, because the window opens on that row.
 * Helpers find controls by object name.
 */
#pragma once

#include "OutilsGraphe.h"
#include "journal/core/TableauMesures.h"
#include "support/Environnement.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

// A graph window on a table of its own, shown on the table's current row.
template <class Fenetre> class EssaiGraphe : public ::testing::Test {
protected:
    Environnement env;
    TableauMesures tableau;
    std::unique_ptr<Fenetre> fenetre;

    void ouvrir(int ligneCourante)
    {
        tableau.setLigneCourante(ligneCourante);
        // The window is built on the first call only. Later calls show the same object again,
        // which is how a test checks that state such as smoothing survives a hide.
        if (!fenetre)
            fenetre = std::make_unique<Fenetre>(tableau, env.contexte);
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    }
    void cliquer(const char* nom)
    {
        auto* b = fenetre->template findChild<QToolButton*>(QString::fromLatin1(nom));
        // Stops the test here, naming the button, instead of clicking a null pointer.
        ASSERT_NE(b, nullptr) << nom;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void souris(const char* image, int x, int y)
    {
        QTest::mouseMove(fenetre->template findChild<QWidget*>(QString::fromLatin1(image)), QPoint(x, y));
    }
    std::string texte(const char* nom) const { return Texte(fenetre.get(), nom); }
    void TearDown() override
    {
        if (fenetre)
            fenetre->hide();
    }
};
