#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

// SIGTERM (a session that ends, a kill) brought to the event loop: the handler only writes
// one byte to a pipe, and the loop turns it into arretDemande. Before the loop runs, start-up
// reads recu() between its steps; during a step that writes nothing (a SortieImmediate
// lives), the handler ends the process itself, the file marqueur removed first.
class SignalArret : public QObject {
    Q_OBJECT
public:
    explicit SignalArret(const QString &marqueur = QString(), QObject *parent = nullptr);
    ~SignalArret() override;

    // True once SIGTERM came while a SignalArret was installed.
    static bool recu();

    // While one lives, SIGTERM ends the process at once (exit code 0), also when it came
    // before. Only around work that writes nothing: whatever it leaves half done is lost.
    class SortieImmediate {
    public:
        SortieImmediate();
        ~SortieImmediate();
        SortieImmediate(const SortieImmediate &) = delete;
        SortieImmediate &operator=(const SortieImmediate &) = delete;

    private:
        bool m_arme = false;
    };

signals:
    void arretDemande();

private:
    void lire();
    QSocketNotifier *m_notificateur = nullptr;
};
