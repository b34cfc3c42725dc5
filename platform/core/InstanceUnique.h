#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// One running copy of the program per user and program folder. The first copy
// listens on a local socket whose name comes from both; a later start finds it
// there, asks it to come forward and ends. A socket left by a copy that ended
// without closing it answers nobody and is taken over.
class InstanceUnique : public QObject {
    Q_OBJECT
public:
    // `nom`: the socket's name (see nomPour) or a full path to it.
    explicit InstanceUnique(QString nom, QObject* parent = nullptr);
    ~InstanceUnique() override;

    // The socket for this user and program folder: in the user's private run-time
    // folder when there is one, else in the temporary folder.
    static QString nomPour(const QString& repertoire);

    // True when this copy is the one running: it listens from now on (or, when the
    // socket cannot be made at all, runs alone unwatched). False when another copy
    // answered: it was asked to come forward.
    bool demarrer();
    const QString& nom() const { return m_nom; }

Q_SIGNALS:
    // A later start asked this copy to come forward.
    void appelee();

private:
    bool appelerAutre() const;

    QString m_nom;
    QLocalServer* m_serveur = nullptr;
};
