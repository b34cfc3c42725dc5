#pragma once

#include <QBluetoothDeviceInfo>
#include <QDialog>

class LiaisonBrassard;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

// "Lire le tensiomètre (Bluetooth)": searches for the cuffs near the computer, lists
// them (the one used last first, even before the search finds it), and reads the
// chosen one. Accepted once the cuff has sent readings; they are in paquets().
class TWdBrassard : public QDialog {
    Q_OBJECT
public:
    // The cuff used last, as the settings remember it (empty: none).
    TWdBrassard(const QString& dernierNom, const QString& derniereAdresse, QWidget* parent = nullptr);
    ~TWdBrassard() override;

    LiaisonBrassard& liaison() { return *m_liaison; }
    const QList<QByteArray>& paquets() const;
    const QBluetoothDeviceInfo& appareil() const { return m_appareil; }
    QString bilan() const { return m_bilan; }

    void Rechercher();
    void Lire();
    // "Annuler", Escape or the title bar: stops the search or the reading at once.
    void reject() override;

private:
    void ajouter(const QBluetoothDeviceInfo& appareil);
    void montrerEtat(const QString& texte, bool erreur = false);
    void occupe(bool lecture);

    LiaisonBrassard* m_liaison;
    QList<QBluetoothDeviceInfo> m_appareils; // in the list's order
    QString m_derniereAdresse;
    QBluetoothDeviceInfo m_appareil;
    QString m_bilan;
    bool m_enLecture = false;

    QListWidget* m_lbAppareils;
    QCheckBox* m_cbTous;
    QLabel* m_lbEtat;
    QLabel* m_lbRecues;
    QPushButton* m_btRechercher;
    QPushButton* m_btLire;
};
