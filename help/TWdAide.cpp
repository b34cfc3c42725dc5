#include "help/TWdAide.h"

#include "platform/FenetreFixe.h"

#include <QCheckBox>

TWdAide::TWdAide(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("WdAide"));
    RendreFenetreFixe(this, QStringLiteral(" Aide"), QSize(536, 667));
    m_ckAide = new QCheckBox(QStringLiteral("Ne plus afficher au démarrage"), this);
    m_ckAide->setObjectName(QStringLiteral("CkAide"));
    m_ckAide->setGeometry(18, 630, 300, 24);
}
