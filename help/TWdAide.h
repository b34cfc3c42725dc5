#pragma once

#include <QDialog>

class QCheckBox;

// The help page " Aide", with the box that stops it opening at start-up.
class TWdAide : public QDialog {
    Q_OBJECT
public:
    explicit TWdAide(QWidget* parent = nullptr);

    QCheckBox* CkAide() const { return m_ckAide; }

private:
    QCheckBox* m_ckAide;
};
