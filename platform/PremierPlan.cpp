#include "platform/PremierPlan.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
xcb_atom_t Atome(xcb_connection_t* c, const char* nom)
{
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nom)), nom), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// On X11 the token is a startup-notification id ("..._TIME<server time of the click>"):
// the startup sequence the service began ends ("remove"), and the window asks to be
// activated at the click's time, which a window manager preventing focus stealing
// (openbox, xfwm4...) honours, where Qt's own request carries the last time the
// program saw an event, older than what the user did since in another program.
void ActiverX11(QWidget* fenetre, const QByteArray& jeton)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t* c = x11->connection();
    const xcb_screen_t* ecran = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const auto fenetreX = static_cast<xcb_window_t>(fenetre->winId());

    // "remove: ID=...", 20 bytes a message, the first of type _NET_STARTUP_INFO_BEGIN.
    QByteArray id = jeton;
    id.replace('\\', "\\\\").replace('"', "\\\"").replace(' ', "\\ ");
    const QByteArray texte = "remove: ID=" + id + '\0';
    const xcb_atom_t debut = Atome(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t suite = Atome(c, "_NET_STARTUP_INFO");
    xcb_window_t porteur = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, porteur, ecran->root, -100, -100, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    for (qsizetype i = 0; i < texte.size(); i += 20) {
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 8;
        m.window = porteur;
        m.type = i == 0 ? debut : suite;
        std::memcpy(m.data.data8, texte.constData() + i,
                    static_cast<size_t>(std::min<qsizetype>(20, texte.size() - i)));
        xcb_send_event(c, 0, ecran->root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&m));
    }
    xcb_destroy_window(c, porteur);

    const QRegularExpressionMatch temps =
        QRegularExpression(QStringLiteral("_TIME(\\d+)$")).match(QString::fromUtf8(jeton));
    if (!temps.hasMatch()) {
        xcb_flush(c);
        return;
    }
    const uint32_t heure = temps.captured(1).toUInt();
    // No window manager (nothing names itself on the root window): the keyboard is
    // given directly, at the click's time, which the X server weighs against the last
    // change of focus.
    xcb_get_property_reply_t* gestionnaire = xcb_get_property_reply(
        c, xcb_get_property(c, 0, ecran->root, Atome(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool sansGestionnaire = !gestionnaire || xcb_get_property_value_length(gestionnaire) == 0;
    std::free(gestionnaire);
    if (sansGestionnaire) {
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, fenetreX, heure);
    } else {
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 32;
        m.window = fenetreX;
        m.type = Atome(c, "_NET_ACTIVE_WINDOW");
        m.data.data32[0] = 1; // from an application
        m.data.data32[1] = heure;
        m.data.data32[2] = XCB_NONE;
        xcb_send_event(c, 0, ecran->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&m));
    }
    xcb_flush(c);
}
} // namespace

void AmenerAuPremierPlan(QWidget* fenetre) { AmenerAuPremierPlan(fenetre, QString()); }

void AmenerAuPremierPlan(QWidget* fenetre, const QString& jeton)
{
    if (!jeton.isEmpty())
        // Wayland: where Qt's plugin takes the token from when it activates a window.
        qputenv("XDG_ACTIVATION_TOKEN", jeton.toUtf8());
    if (fenetre->isMinimized())
        fenetre->setWindowState(fenetre->windowState() & ~Qt::WindowMinimized);
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
    if (jeton.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // The window manager only activates a window it manages: once shown on the screen.
    QWindow* w = fenetre->windowHandle();
    if (w && w->isExposed()) {
        ActiverX11(fenetre, jeton.toUtf8());
        return;
    }
    auto* attente = new QTimer(fenetre);
    attente->setInterval(50);
    QObject::connect(attente, &QTimer::timeout, fenetre, [fenetre, attente, j = jeton.toUtf8(), n = 0]() mutable {
        QWindow* w = fenetre->windowHandle();
        if (w && w->isExposed())
            ActiverX11(fenetre, j);
        if ((w && w->isExposed()) || ++n >= 60)
            attente->deleteLater();
    });
    attente->start();
}
