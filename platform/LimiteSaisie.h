#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

// A length limit on what the user types into a line edit, as its maximum length
// would be, except that a text the program puts there with AfficherTexte stays
// whole. A field holding more than the limit can be shortened but not lengthened.
class LimiteSaisie : public QValidator {
    Q_OBJECT
public:
    // Installs itself as the field's validator.
    LimiteSaisie(QLineEdit* champ, int longueur);

    State validate(QString& texte, int& position) const override;

    // Puts `texte` into `champ` whole, whatever its limit.
    static void AfficherTexte(QLineEdit* champ, const QString& texte);

private:
    int m_longueur;
    // The field's text before the change being validated.
    QString m_avant;
};
