/*
 * Shared helpers for the file tests. It holds the exact question texts and file filters the
 * program must show, the grid colours, and builders of expected tables and data-file bytes.
 * Journal gives a full table with its first n rows filled by Mesure. OctetsData turns such rows
 * into file bytes through ImageFichier. A test can then write a journal and later compare the
 * table or the file using the same builders.
 */
#pragma once

#include "VersionProgramme.h"
#include "app/TWdMain.h"
#include "journal/core/FichierData.h"
#include "journal/core/TableauMesures.h"
#include "platform/core/Couleurs.h"
#include "support/Environnement.h"
#include "support/LigneTest.h"

#include <QTest>

#include <map>

namespace fichiers_test {
using Ligne = TableauMesures::Ligne;
using Reponse = Dialogues::Reponse;

// The trailing spaces are part of the text and are compared too.
inline const QString QuestionDemarrage =
    QStringLiteral("Création d'un nouveau fichier de données (Oui=Yes, Non=No) ?   ");
inline const QString QuestionNonSauvegarde =
    QStringLiteral("Le tableau contient des mesures non sauvegardées. Les sauvegarder ?");
inline const QString QuestionProduits = QStringLiteral("Ré-initialiser le fichier des produits ?");
inline const QString QuestionNouveau = QStringLiteral("   Nouveau fichier de données Data (O/N) ?");
inline const QString FiltreData = QStringLiteral("Fichiers Data (*.dat);;Tous les fichiers (*)");
inline const QString FiltreCsv = QStringLiteral("Fichiers CSV (*.csv);;Tous les fichiers (*)");
inline constexpr QColor Creme = CouleurCreme;
// The grid colour the tests expect when the table does not match what the data file holds.
inline const QColor RougeClair(0xFF, 0x7D, 0x7D);

inline Ligne Mesure(int n)
{
    // Values cycle with n. For example, n = 30 gives day 30%28+1 = 03, maxima 150, minima 80 and
    // pulsation 60. Only the first and last products are filled.
    LigneTest l{.date = QStringLiteral("%1/03/2024").arg(n % 28 + 1, 2, 10, QLatin1Char('0')),
                .maxima = QString::number(120 + n % 50),
                .minima = QString::number(70 + n % 20),
                .pulsation = QString::number(60 + n % 30),
                .produits = QStringList(TableauMesures::NbProduits)};
    l.produits.front() = QStringLiteral("Kardégic");
    l.produits.back() = QStringLiteral("Produit 10");
    return l.ligne();
}

// The rows 1..n filled with readings, the others empty.
inline std::vector<Ligne> Journal(int n)
{
    // NbLignes rows in all. Row r (1-based) goes to index r-1, and the rows after n stay empty.
    std::vector<Ligne> lignes(TableauMesures::NbLignes);
    for (int r = 1; r <= n; ++r)
        lignes[static_cast<size_t>(r - 1)] = Mesure(r);
    return lignes;
}

inline QByteArray OctetsData(const std::vector<Ligne>& lignes)
{
    ImageFichier image;
    image.copierLignes(lignes);
    return image.octets();
}

inline QString Titre(const QString& nom)
{
    return QStringLiteral(" SyDiCardo - v" SYDICARDO_VERSION " by Lorvanet    -    ") + nom;
}

inline bool AttendreCouleur(TWdMain* m, const QColor& couleur)
{
    // Waits up to two seconds while running events, since the colour can change after the call
    // that caused it returns.
    return QTest::qWaitFor([&] { return m->couleurGrille() == couleur; }, 2000);
}
} // namespace fichiers_test
