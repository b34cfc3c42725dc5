/*
 * Checks that a measurement's date and time are read only in their exact two-digit forms and only
 * as real calendar values. Anything else gives an empty optional.
 */
#include "report/core/DateHeureMesure.h"

#include <gtest/gtest.h>

TEST(DateMesure, ReadsRealDaysOnly)
{
    // An invalid QDate stands for "unreadable". The loop compares has_value with isValid, then
    // compares the value itself, using value_or(QDate()) so an empty result matches only an
    // invalid expectation. Surrounding blanks are accepted. One-digit fields, other separators,
    // year-first order, two-digit years and a trailing time are refused. 29/02/2023 fails because
    // 2023 has no such day.
    const struct {
        const char* texte;
        QDate attendue; // invalid: unreadable
    } cas[] = {
        {"05/03/2024", QDate(2024, 3, 5)},
        {"29/02/2024", QDate(2024, 2, 29)},
        {" 05/03/2024 ", QDate(2024, 3, 5)},
        {"00/00/0000", QDate()},
        {"29/02/2023", QDate()},
        {"31/04/2024", QDate()},
        {"5/3/2024", QDate()},
        {"05-03-2024", QDate()},
        {"2024/03/05", QDate()},
        {"05/03/24", QDate()},
        {"", QDate()},
        {"05/03/2024 07:04:09", QDate()},
    };
    for (const auto& c : cas) {
        const std::optional<QDate> lue = LireDateMesure(QString::fromUtf8(c.texte));
        EXPECT_EQ(lue.has_value(), c.attendue.isValid()) << c.texte;
        EXPECT_EQ(lue.value_or(QDate()), c.attendue) << c.texte;
    }
}

TEST(HeureMesure, ReadsColonsAndTheSlashesOfAHandCorrectedTime)
{
    // Slashes are read like colons, so 07/04/09 gives 07:04:09. Hours run from 0 to 23, so
    // 24:00:00 is refused, and minutes stop at 59.
    const struct {
        const char* texte;
        QTime attendue;
    } cas[] = {
        {"07:04:09", QTime(7, 4, 9)},
        {"07/04/09", QTime(7, 4, 9)},
        {"23:59:59", QTime(23, 59, 59)},
        {"00:00:00", QTime(0, 0)},
        {"24:00:00", QTime()},
        {"12:60:00", QTime()},
        {"7:04:09", QTime()},
        {"07:04", QTime()},
        {"07.04.09", QTime()},
        {"", QTime()},
        {"hh:mm:ss", QTime()},
    };
    for (const auto& c : cas) {
        const std::optional<QTime> lue = LireHeureMesure(QString::fromUtf8(c.texte));
        EXPECT_EQ(lue.has_value(), c.attendue.isValid()) << c.texte;
        EXPECT_EQ(lue.value_or(QTime()), c.attendue) << c.texte;
    }
}
