/*
 * Tracks the field's text through textChanged so that validate weighs each edit against the longer
 * of the limit and the text already there.
 */
#include "platform/LimiteSaisie.h"

#include <QLineEdit>

#include <algorithm>

LimiteSaisie::LimiteSaisie(QLineEdit* champ, int longueur) : QValidator(champ), m_longueur(longueur)
{
    m_avant = champ->text();
    connect(champ, &QLineEdit::textChanged, this, [this](const QString& texte) { m_avant = texte; });
    champ->setValidator(this);
}

QValidator::State LimiteSaisie::validate(QString& texte, int&) const
{
    // With a limit of 10 and 14 characters shown, an edit of up to 14 passes, so the field can
    // shrink but never grows past what it held.
    const qsizetype permis = std::max<qsizetype>(m_longueur, m_avant.size());
    return texte.size() > permis ? Invalid : Acceptable;
}

void LimiteSaisie::AfficherTexte(QLineEdit* champ, const QString& texte)
{
    if (auto* limite = qobject_cast<LimiteSaisie*>(const_cast<QValidator*>(champ->validator())))
        limite->m_avant = texte;
    champ->setText(texte);
}
