#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM (a session that ends, a kill) brought to the event loop: the handler only writes
// one byte to a pipe, and the loop turns it into arretDemande.
class SignalArret : public QObject {
    Q_OBJECT
public:
    explicit SignalArret(QObject *parent = nullptr);
    ~SignalArret() override;

signals:
    void arretDemande();

private:
    void lire();
    QSocketNotifier *m_notificateur = nullptr;
};
