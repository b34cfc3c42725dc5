#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// An environment variable set (or unset, with no value) for the length of a scope,
// then given back as it was.
class VariableEnvironnement {
public:
    VariableEnvironnement(const char* nom, std::optional<QByteArray> valeur)
        : m_nom(nom), m_avant(qEnvironmentVariableIsSet(nom) ? std::optional(qgetenv(nom)) : std::nullopt)
    {
        mettre(valeur);
    }
    ~VariableEnvironnement() { mettre(m_avant); }
    VariableEnvironnement(const VariableEnvironnement&) = delete;
    VariableEnvironnement& operator=(const VariableEnvironnement&) = delete;

    void mettre(const std::optional<QByteArray>& valeur) const
    {
        if (valeur)
            qputenv(m_nom, *valeur);
        else
            qunsetenv(m_nom);
    }

private:
    const char* m_nom;
    std::optional<QByteArray> m_avant;
};
