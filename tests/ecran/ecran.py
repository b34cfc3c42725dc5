#!/usr/bin/python3
"""The built program on a real X server, driven as a person does.

Each scenario starts `sydicardo` copied into a fresh folder, under its own Xvfb
(no window manager, or openbox), drives it with xdotool and checks from outside:
window geometry, files byte by byte, pixels of the screen. A failure prints what
was expected and what was seen, and keeps a screenshot.

    ecran.py PROGRAMME SCENARIO [sans|openbox] [LARGEURxHAUTEUR]

The screen is 1280 x 1024 unless given. With SYDICARDO_ECRAN_CAPTURES naming a folder,
the scenario "fenetres" keeps there a screenshot of each window it opens.
"""
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, Xatom, display, protocol

# The version comes from the build (CTest sets it from the project's version).
VERSION = os.environ.get("SYDICARDO_VERSION", "")
if not VERSION:
    sys.exit("ecran.py : SYDICARDO_VERSION n'est pas donnée (la version du programme construit)")
TITRE = f" SyDiCardo - v{VERSION} by Lorvanet"
ECRAN = (1280, 1024)
DUREE_MAX = 40  # seconds for a whole scenario
LARGEUR, HAUTEUR_CLIENT = 772, 670
FAKETIME = (glob.glob("/usr/lib/*/faketime/libfaketime.so.1") + [""])[0]
CREME = (0xFF, 0xFB, 0xF0)
ROUGE_CLAIR = (0xFF, 0x7D, 0x7D)


class Echec(Exception):
    pass


# The data file: 4000 records of 344 bytes, each text a length byte then its field.
def champs_data():
    tailles = [10, 10, 3, 3, 3] + [30] * 10
    positions, p = [], 0
    for t in tailles:
        positions.append(p)
        p += 1 + t
    return list(zip(positions, tailles))


def octets_data(lignes):
    """lignes: {row number: [texts of columns 1..]}"""
    image = bytearray(4000 * 344)
    for r, textes in lignes.items():
        base = (r - 1) * 344
        for (pos, taille), texte in zip(champs_data(), textes):
            b = texte.encode()[:taille]
            image[base + pos] = len(b)
            image[base + pos + 1:base + pos + 1 + len(b)] = b
    return bytes(image)


def lire_data(octets, r):
    base = (r - 1) * 344
    return [octets[base + pos + 1:base + pos + 1 + min(octets[base + pos], taille)].decode()
            for pos, taille in champs_data()]


class Session:
    courante = None

    def __init__(self, programme, gestionnaire, nom, fichiers=None, heure="2025-03-03 09:07:05", fige=True,
                 bluez=None, notifications=False, arguments=()):
        Session.courante = self
        self.gestionnaire = gestionnaire
        self.programme = None
        self.nom = nom
        self.dossier = tempfile.mkdtemp(prefix="sydicardo-ecran-")
        self.procs = []
        self.env = dict(os.environ)
        # A display number of its own: from the process number, past those in use, so
        # that scenarios run side by side and a server just stopped is never reused.
        numero = 100 + os.getpid() % 800
        while os.path.exists("/tmp/.X%d-lock" % numero) or os.path.exists("/tmp/.X11-unix/X%d" % numero):
            numero += 1
        numero = str(numero)
        self.xvfb = subprocess.Popen(["Xvfb", ":" + numero, "-screen", "0", "%dx%dx24" % ECRAN,
                                      "-nolisten", "tcp", "-noreset"], stderr=subprocess.DEVNULL)
        self.env = {k: v for k, v in os.environ.items() if k not in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY")}
        self.env.update(DISPLAY=":" + numero, HOME=self.dossier, XDG_CONFIG_HOME=self.dossier + "/.config",
                        XDG_DATA_HOME=self.dossier + "/.local", QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
        self.x = self.attendre(self.connecter, "le serveur X %s" % self.env["DISPLAY"])
        self.erreur_x = ""
        self.racine = self.x.screen().root
        if gestionnaire == "openbox":
            self.journal_wm = open(os.path.join(tempfile.gettempdir(), "ecran-%s-%d-openbox.txt" % (nom, os.getpid())), "wb")
            self.procs.append(subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                               stdout=self.journal_wm, stderr=subprocess.STDOUT))
            # The check window comes early in openbox's start; its theme is named once
            # its configuration and theme are loaded, just before it manages windows.
            for propriete in ("_NET_SUPPORTING_WM_CHECK", "_OB_THEME"):
                atome = self.x.intern_atom(propriete)
                self.attendre(lambda: self.racine.get_full_property(atome, X.AnyPropertyType),
                              "openbox prêt (%s)" % propriete)
        for nom_fichier, contenu in (fichiers(self.dossier) if fichiers else {}).items():
            with open(os.path.join(self.dossier, nom_fichier), "wb") as f:
                f.write(contenu)
        self.bus = None
        if notifications:
            self.demarrer_notifications()
        else:
            # No session bus: the program finds none, and starts none of its own (autolaunch).
            self.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(self.dossier, "pas-de-bus")
        shutil.copy(programme, self.dossier)
        if bluez:
            self.simuler_bluez(bluez)
        env = dict(self.env)
        if FAKETIME:
            env.update(LD_PRELOAD=FAKETIME, FAKETIME=("" if fige else "@") + heure, FAKETIME_DONT_FAKE_MONOTONIC="1",
                       FAKETIME_NO_CACHE="1")
        self.sortie = open(os.path.join(tempfile.gettempdir(), "ecran-%s-%d.txt" % (nom, os.getpid())), "wb")
        self.env_programme = env
        self.programme = subprocess.Popen([os.path.join(self.dossier, "sydicardo")] + list(arguments),
                                          cwd=self.dossier, env=env, stdout=self.sortie, stderr=subprocess.STDOUT)

    def demarrer_notifications(self):
        """A session bus of its own with python3-dbusmock's notification service, logging its calls."""
        import dbus
        demon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address",
                                  "--address=unix:path=" + os.path.join(self.dossier, "bus")],
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.procs.append(demon)
        adresse = demon.stdout.readline().strip()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = adresse
        self.journal_notifications = os.path.join(self.dossier, "notifications.log")
        self.procs.append(subprocess.Popen(["/usr/bin/python3", "-m", "dbusmock", "--template", "notification_daemon",
                                            "-l", self.journal_notifications], env=self.env,
                                           stderr=subprocess.DEVNULL))
        self.bus = dbus.bus.BusConnection(adresse)
        self.attendre(lambda: self.bus.name_has_owner("org.freedesktop.Notifications"),
                      "le service de notification simulé")

    def notifications(self):
        """The calls the notification service got, one a line."""
        if not os.path.exists(self.journal_notifications):
            return []
        with open(self.journal_notifications, encoding="utf-8") as f:
            return [l for l in f.read().splitlines() if " Notify " in l or " CloseNotification " in l]

    def choisir_action(self, numero, cle):
        """The user chooses an action of the notification `numero`, as the desktop says it."""
        import dbus
        service = self.bus.get_object("org.freedesktop.Notifications", "/org/freedesktop/Notifications")
        service.EmitSignal("org.freedesktop.Notifications", "ActionInvoked", "us", [dbus.UInt32(numero), cle],
                           dbus_interface="org.freedesktop.DBus.Mock")

    def jeton_activation(self, numero, jeton):
        """The service hands the activation token of the user's click, before the action."""
        import dbus
        service = self.bus.get_object("org.freedesktop.Notifications", "/org/freedesktop/Notifications")
        service.EmitSignal("org.freedesktop.Notifications", "ActivationToken", "us", [dbus.UInt32(numero), jeton],
                           dbus_interface="org.freedesktop.DBus.Mock")

    def heure_x(self, f):
        """The X server's time now, read from a property changed on our window f."""
        atome = self.x.intern_atom("_ECRAN_HEURE")
        f.change_property(atome, Xatom.STRING, 8, b"")
        self.x.flush()
        while True:
            e = self.x.next_event()
            if e.type == X.PropertyNotify and e.window.id == f.id and e.atom == atome:
                return e.time

    def autre_programme(self):
        """Another program's window, where the person typed last: it holds the focus."""
        f = self.racine.create_window(900, 40, 300, 200, 0, self.x.screen().root_depth,
                                      event_mask=X.PropertyChangeMask)
        f.set_wm_name("autre programme")
        f.set_wm_class("autre", "Autre")
        f.map()
        self.x.flush()
        self.attendre(lambda: f.get_attributes().map_state == X.IsViewable, "l'autre programme à l'écran")
        # Without a window manager nothing answers an activation: the focus is given.
        self.xdotool("windowactivate" if self.gestionnaire != "sans" else "windowfocus", "--sync", f.id)
        self.attendre(lambda: self.focus() == f.id, "le focus dans l'autre programme")
        # Typed into just now: a window manager preventing focus stealing keeps it forward.
        f.change_property(self.x.intern_atom("_NET_WM_USER_TIME"), Xatom.CARDINAL, 32, [self.heure_x(f)])
        self.x.flush()
        return f

    def simuler_bluez(self, preparer):
        """A simulated BlueZ (python3-dbusmock) on a private system bus, for the program."""
        socket_bus = os.path.join(self.dossier, ".systeme.sock")
        adresse = "unix:path=" + socket_bus
        self.procs.append(subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--address=" + adresse]))
        self.attendre(lambda: os.path.exists(socket_bus), "le bus système simulé")
        self.env.update(DBUS_SYSTEM_BUS_ADDRESS=adresse, BLUETOOTH_FORCE_DBUS_LE_VERSION="5.66")
        modele = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cuff", "bluez_brassard.py")
        self.procs.append(subprocess.Popen(["/usr/bin/python3", "-m", "dbusmock", "--system", "--template", modele],
                                           env=self.env, stdout=subprocess.DEVNULL))
        import dbus
        bus = dbus.bus.BusConnection(adresse)
        self.attendre(lambda: bus.name_has_owner("org.bluez"), "la simulation de BlueZ", 15)
        preparer(dbus.Interface(bus.get_object("org.bluez", "/"), "org.bluez.Mock"))
        bus.close()

    def connecter(self):
        try:
            return display.Display(self.env["DISPLAY"])
        except Exception as e:
            self.erreur_x = e
            return None

    # --- waiting and failing
    def attendre(self, condition, quoi, delai=10.0):
        fin = time.monotonic() + delai
        while True:
            resultat = condition()
            if resultat:
                return resultat
            if time.monotonic() > fin:
                self.echec("attendu : %s, vu : rien après %.0f s %s" % (quoi, delai, getattr(self, "erreur_x", "")))
            time.sleep(0.05)

    def echec(self, message):
        capture = os.path.join(tempfile.gettempdir(), "ecran-%s-%d.png" % (self.nom, os.getpid()))
        subprocess.run(["/usr/bin/import", "-display", self.env["DISPLAY"], "-window", "root", capture],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(capture[:-4] + "-fenetres.txt", "wb") as f:
            subprocess.run(["xwininfo", "-root", "-tree", "-display", self.env["DISPLAY"]],
                           stdout=f, stderr=subprocess.STDOUT)
        etat = "pas lancé"
        if self.programme:
            code = self.programme.poll()
            etat = "en cours" if code is None else "terminé, code %d" % code
            etat += ", sa sortie : %s" % self.sortie.name
        raise Echec("%s\n  capture d'écran gardée : %s\n  dossier : %s\n  programme : %s"
                    % (message, capture, self.dossier, etat))

    def verifier(self, attendu, vu, quoi):
        if attendu != vu and isinstance(attendu, bytes) and len(attendu) == len(vu) == 4000 * 344:
            # Data files: the differing records, read back, then the first differing byte.
            rangs = [r for r in range(1, 4001) if attendu[(r - 1) * 344:r * 344] != vu[(r - 1) * 344:r * 344]]
            octet = next(i for i in range(len(attendu)) if attendu[i] != vu[i])
            self.echec("%s (octet %d, lignes %s)\n" % (quoi, octet, rangs[:5]) +
                       "\n".join("  ligne %d attendue : %r\n  ligne %d vue      : %r"
                                 % (r, lire_data(attendu, r), r, lire_data(vu, r)) for r in rangs[:5]))
        if attendu != vu:
            self.echec("%s\n  attendu : %r\n  vu      : %r" % (quoi, attendu, vu))

    # --- windows
    def fenetres(self):
        """Top-level client windows of the program: (window, title, transient, mapped)."""
        resultat = []

        def parcourir(w):
            for enfant in w.query_tree().children:
                try:
                    titre = enfant.get_wm_name()
                    if isinstance(titre, bytes):
                        titre = titre.decode(errors="replace")
                    net = enfant.get_full_property(self.x.intern_atom("_NET_WM_NAME"), 0)
                    if net:
                        titre = net.value.decode() if isinstance(net.value, bytes) else titre
                    classe = enfant.get_wm_class()
                    if classe and classe[0] == "sydicardo":
                        attrs = enfant.get_attributes()
                        resultat.append((enfant, titre or "", enfant.get_wm_transient_for() is not None,
                                         attrs.map_state == X.IsViewable))
                    else:
                        parcourir(enfant)
                except Exception:
                    pass

        parcourir(self.racine)
        return resultat

    def fenetre(self, debut_titre, transitoire=None, visible=True, delai=10.0):
        def trouver():
            for w, titre, trans, vis in self.fenetres():
                if titre.startswith(debut_titre) and (transitoire is None or trans == transitoire) and \
                        (vis or not visible):
                    return w
            return None
        return self.attendre(trouver, "une fenêtre « %s »" % debut_titre, delai)

    def absente(self, debut_titre, transitoire=None, delai=10.0):
        self.attendre(lambda: not any(t.startswith(debut_titre) and v and (transitoire is None or tr == transitoire)
                                      for _, t, tr, v in self.fenetres()),
                      "plus de fenêtre « %s »" % debut_titre, delai)

    def principale(self):
        return self.fenetre(TITRE, transitoire=False)

    def geometrie(self, w):
        g = w.get_geometry()
        pos = w.translate_coords(self.racine, 0, 0)
        return (-pos.x, -pos.y, g.width, g.height)

    def cadre(self, w):
        """Frame extents left, right, top, bottom (zero without a window manager)."""
        p = w.get_full_property(self.x.intern_atom("_NET_FRAME_EXTENTS"), X.AnyPropertyType)
        return tuple(p.value) if p else (0, 0, 0, 0)

    def fermer(self, w):
        """The title bar's close button, as a window manager sends it."""
        message = protocol.event.ClientMessage(
            window=w, client_type=self.x.intern_atom("WM_PROTOCOLS"),
            data=(32, [self.x.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        w.send_event(message)
        self.x.flush()

    # --- input
    def xdotool(self, *args):
        subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env, check=True)

    def focus(self):
        sortie = subprocess.run(["xdotool", "getwindowfocus"], env=self.env, capture_output=True, text=True)
        return int(sortie.stdout.strip() or 0)

    def focaliser(self, w):
        """The keyboard focus on w, held a moment: a window just shown may still take it."""
        def tenu():
            if self.focus() != w.id:
                self.xdotool("windowfocus", "--sync", w.id)
                return False
            time.sleep(0.15)
            return self.focus() == w.id
        self.attendre(tenu, "le focus sur la fenêtre %#x" % w.id)

    def touches(self, w, *touches):
        """Real key presses (XTest) into w, which holds the focus before each one."""
        self.focaliser(w)
        for t in touches:
            self.xdotool("key", t)
            time.sleep(0.03)

    def cliquer(self, w, x, y, bouton=1):
        """A click at (x, y) of the window's client area."""
        gx, gy, _, _ = self.geometrie(w)
        self.xdotool("mousemove", "--sync", gx + x, gy + y, "click", bouton)
        time.sleep(0.1)

    def glisser(self, w, depart, arrivee):
        gx, gy, _, _ = self.geometrie(w)
        self.xdotool("mousemove", "--sync", gx + depart[0], gy + depart[1], "mousedown", 1)
        for i in range(1, 5):
            self.xdotool("mousemove", "--sync", gx + depart[0] + (arrivee[0] - depart[0]) * i // 4,
                         gy + depart[1] + (arrivee[1] - depart[1]) * i // 4)
            time.sleep(0.05)
        self.xdotool("mouseup", 1)
        time.sleep(0.1)

    def repondre(self, debut_question, *touches):
        boite = self.fenetre(debut_question, transitoire=True)
        self.touches(boite, *touches)
        self.attendre(lambda: not any(w.id == boite.id and v for w, _, _, v in self.fenetres()),
                      "la boîte fermée après « %s »" % " ".join(touches))

    # --- screen
    def pixel(self, w, x, y):
        gx, gy, _, _ = self.geometrie(w)
        image = self.racine.get_image(gx + x, gy + y, 1, 1, X.ZPixmap, 0xFFFFFFFF)
        b, g, r = image.data[0], image.data[1], image.data[2]
        return (r, g, b)

    def zone(self, w, x, y, largeur, hauteur):
        gx, gy, _, _ = self.geometrie(w)
        return self.racine.get_image(gx + x, gy + y, largeur, hauteur, X.ZPixmap, 0xFFFFFFFF).data

    # --- files
    def lire(self, nom):
        chemin = os.path.join(self.dossier, nom)
        with open(chemin, "rb") as f:
            return f.read()

    def existe(self, nom):
        return os.path.exists(os.path.join(self.dossier, nom))

    def fin(self, delai=10.0):
        self.attendre(lambda: self.programme.poll() is not None, "le programme terminé", delai)
        self.verifier(0, self.programme.returncode, "code de sortie du programme")

    def arreter(self, garder=False):
        if self.programme and self.programme.poll() is None:
            self.programme.kill()
            self.programme.wait()
        for p in self.procs:
            p.terminate()
            p.wait()
        try:
            self.x.close()
        except Exception:
            pass
        self.xvfb.terminate()
        self.xvfb.wait()
        if not garder:
            shutil.rmtree(self.dossier, ignore_errors=True)


INI_SANS_AIDE = lambda nom: ("[Data]\r\nNom=%s\r\n[Aide]\r\nDemarrage=1\r\n" % nom).encode()
MENU = 19  # height of the menu bar above the client area


def haut_client(s, w):
    """y of the designed client area (below the menu bar) in the window."""
    return s.geometrie(w)[3] - HAUTEUR_CLIENT


def point_grille(s, w, ligne, x=100):
    """A cell of `ligne` (rows visible from 1) in the window."""
    return (x, haut_client(s, w) + 306 + 19 + 19 * (ligne - 1) + 9)


def taille_et_centre(s, w, gestionnaire):
    x, y, largeur, hauteur = s.geometrie(w)
    s.verifier((LARGEUR, HAUTEUR_CLIENT), (largeur, hauteur - haut_client(s, w)),
               "taille de la fenêtre principale (largeur, hauteur sous le menu)")
    if gestionnaire != "sans":
        return  # under a window manager, the frame is placed by the manager itself
    gauche, droite, dessus, dessous = s.cadre(w)
    centre = (x - gauche + (largeur + gauche + droite) // 2, y - dessus + (hauteur + dessus + dessous) // 2)
    if abs(centre[0] - ECRAN[0] // 2) > 2 or abs(centre[1] - ECRAN[1] // 2) > 2:
        s.echec("fenêtre principale centrée\n  attendu : centre %r\n  vu      : centre %r (%s)"
                % ((ECRAN[0] // 2, ECRAN[1] // 2), centre, gestionnaire))


# --- scenarios

def premier_demarrage(s, gestionnaire, reponse):
    """Empty folder: the question, answered Oui, Non or Ignorer; the window at its size."""
    s.fenetre(TITRE, transitoire=False, visible=False)
    if reponse == "oui":
        s.repondre(TITRE, "alt+o")
        s.repondre(TITRE, "Return")  # the information on the new file
        s.repondre(TITRE, "alt+n")  # products kept
    else:
        # "Ignorer" has no mnemonic: Tab from the default "Oui", past "Non".
        s.repondre(TITRE, "alt+n") if reponse == "non" else s.repondre(TITRE, "Tab", "Tab", "space")
    principale = s.principale()
    aide = s.fenetre(" Aide")  # opens by itself, 400 ms after
    taille_et_centre(s, principale, gestionnaire)
    # Escape closes the help; opened again from its menu, its title bar closes it.
    s.touches(aide, "Escape")
    s.absente(" Aide", delai=2)
    s.touches(principale, "alt+a")
    aide = s.fenetre(" Aide")
    s.fermer(aide)
    s.absente(" Aide")
    couleur = CREME if reponse == "oui" else ROUGE_CLAIR
    s.verifier(couleur, s.pixel(principale, *point_grille(s, principale, 8)), "couleur de la grille")
    s.fermer(principale)
    s.fin()
    nom = "SyDiCardo-03032025-090705.dat" if reponse == "oui" else "SyDiCardo.dat"
    s.verifier(("[Data]\nNom=%s\n\n\n[Aide]\nDemarrage=0\n" % (s.dossier + "/" + nom)).encode(),
               s.lire("SyDiCardo.ini"), "SyDiCardo.ini écrit en quittant")
    if reponse == "oui":
        s.verifier(octets_data({}), s.lire(nom), "le nouveau fichier de données, vide")
    else:
        s.verifier(False, s.existe("SyDiCardo.dat"), "aucun fichier de données créé")


def lignes_exemple():
    return {r: ["01/02/2025", "08:00:00", str(100 + r), "80", "70"] for r in range(1, 6)}


def saisir(s, w, maxi, mini, pouls):
    """A reading typed with the keypad, each field validated with Enter."""
    touches = []
    for valeur in (maxi, mini, pouls):
        # A loaded row fills the fields: the keypad's point erases, one digit a press.
        touches += ["KP_Decimal"] * 3 + ["KP_%s" % c for c in valeur] + ["Return"]
    s.touches(w, *touches)


def sauver(s, w):
    s.cliquer(w, 2 + 427 + 17, haut_client(s, w) + 270 + 1 + 17)


def demarrage_avec_journal(s, gestionnaire):
    """Settings naming a journal: no question, the table read, the row after the data current."""
    w = s.principale()
    taille_et_centre(s, w, gestionnaire)
    time.sleep(0.6)
    s.verifier([], [t for _, t, tr, v in s.fenetres() if v and tr or t.startswith(" Aide") and v],
               "ni question ni aide au démarrage")
    s.verifier(True, w.get_wm_name().endswith("journal.dat"), "le titre nomme le journal")
    s.verifier(CREME, s.pixel(w, *point_grille(s, w, 8)), "couleur de la grille")
    saisir(s, w, "135", "85", "72")
    sauver(s, w)
    s.attendre(lambda: lire_data(s.lire("journal.dat"), 6)[2] == "135", "la mesure en ligne 6 du journal")
    attendu = lignes_exemple()
    attendu[6] = ["03/03/2025", "09:07:05", "135", "85", "72"]
    s.verifier(octets_data(attendu), s.lire("journal.dat"), "le journal sauvé, octet par octet")
    s.fermer(w)
    s.fin()


VERT_FAIT = (0xC8, 0xF0, 0xC8)


def place_a_cote(s, f, w, quoi):
    """The window f, frame included, wholly on the screen and off the main window w's
    menu bar and entry panel (client 2,2 464 x 268 under the menu)."""
    x, y, largeur, hauteur = s.geometrie(f)
    gauche, droite, dessus, dessous = s.cadre(f)
    cadre = (x - gauche, y - dessus, largeur + gauche + droite, hauteur + dessus + dessous)
    wx, wy = s.geometrie(w)[:2]
    entree = (wx, wy, 2 + 464, haut_client(s, w) + 2 + 268)
    dedans = cadre[0] >= 0 and cadre[1] >= 0 and cadre[0] + cadre[2] <= ECRAN[0] and cadre[1] + cadre[3] <= ECRAN[1]
    dessus_entree = cadre[0] < entree[0] + entree[2] and entree[0] < cadre[0] + cadre[2] and \
        cadre[1] < entree[1] + entree[3] and entree[1] < cadre[1] + cadre[3]
    if not dedans or dessus_entree:
        s.echec("%s sur l'écran %dx%d, hors de la saisie %r\n  vu : cadre %r" % (quoi, ECRAN[0], ECRAN[1], entree, cadre))


def rappel_mesurer(s, gestionnaire):
    """A week under way, the morning's readings missing: the reminder comes as a notification;
    its "Mesurer maintenant" brings the main window forward with the focus, the readings typed
    land in the journal and tick the morning in the protocol window."""
    w = s.principale()
    notify = s.attendre(lambda: [l for l in s.notifications() if " Notify " in l], "la notification du matin")
    s.verifier(True, "Tension : les mesures du matin" in notify[0] and "Mesurer maintenant" in notify[0]
               and "Dans 15 minutes" in notify[0], "la notification et ses actions (%s)" % notify[0])
    # The protocol window opened from the menu takes the focus.
    s.touches(w, "alt+c", "s")
    p = s.fenetre(" Semaine de mesures")
    s.attendre(lambda: s.focus() == p.id, "le focus dans la fenêtre de la semaine")
    largeur, hauteur = s.geometrie(p)[2:]

    def cases_faites():
        donnees = s.zone(p, 0, 0, largeur, hauteur)
        return sum(1 for i in range(0, len(donnees), 4)
                   if (donnees[i + 2], donnees[i + 1], donnees[i]) == VERT_FAIT)
    s.verifier(0, cases_faites(), "aucune demi-journée faite avant les mesures")
    place_a_cote(s, p, w, "la fenêtre de la semaine")
    # Another program holds the focus, the person clicks the notification's action: the
    # service hands the click's token (its X time), then the action.
    autre = s.autre_programme()
    time.sleep(0.2)
    s.jeton_activation(1, "notification-1_TIME%d" % s.heure_x(autre))
    s.choisir_action(1, "mesurer")
    s.attendre(lambda: s.focus() == w.id, "le focus dans la fenêtre principale après « Mesurer maintenant »")
    guide = s.fenetre(" Mesurer dans les règles")
    time.sleep(0.6)  # placed by the window manager, when there is one
    place_a_cote(s, guide, w, "le guide de mesure")
    # Typed at once, as the person does: the keys go where the program put the focus.
    for valeur in (("132", "84", "66"), ("130", "83", "65")):
        for champ in valeur:
            for c in champ:
                s.xdotool("key", "KP_" + c)
                time.sleep(0.03)
            s.xdotool("key", "Return")
            time.sleep(0.03)
    s.attendre(lambda: cases_faites() > 100, "la matinée cochée dans la fenêtre de la semaine")
    sauver(s, w)
    s.attendre(lambda: lire_data(s.lire("journal.dat"), 7)[2] == "130", "les deux mesures dans le journal")
    s.verifier(["03/03/2025", "09:07:05", "132", "84", "66"], lire_data(s.lire("journal.dat"), 6)[:5],
               "la première mesure en ligne 6")
    # Answered, the morning asks nothing more.
    s.verifier(1, len([l for l in s.notifications() if " Notify " in l]), "une seule notification pour le matin")
    # The guide closed, the week's "Mesurer maintenant" opens it again, placed as before.
    s.fermer(guide)
    s.absente(" Mesurer dans les règles")
    s.touches(p, "alt+m")
    guide = s.fenetre(" Mesurer dans les règles")
    time.sleep(0.6)
    place_a_cote(s, guide, w, "le guide rouvert depuis la semaine")
    s.fermer(w)
    s.fin()


def demarrage_cache(s, gestionnaire):
    """Started with the session (--cache): the journal read, no window shown; started again,
    the running program shows its window."""
    s.attendre(lambda: s.existe("journal.verrou"), "le journal ouvert (son verrou)")
    time.sleep(0.5)
    s.verifier([], [t for _, t, _, v in s.fenetres() if v], "aucune fenêtre montrée")
    deuxieme = subprocess.run([os.path.join(s.dossier, "sydicardo")], cwd=s.dossier, env=s.env_programme,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
    s.verifier(0, deuxieme.returncode, "code de sortie du second démarrage")
    w = s.principale()
    taille_et_centre(s, w, gestionnaire)
    s.verifier(True, w.get_wm_name().endswith("journal.dat"), "le titre nomme le journal")
    s.fermer(w)
    s.fin()


def gestes_ligne(s, gestionnaire):
    """Each way of choosing a row, then a reading: it lands in the chosen row.

    The grid's own arrow keys cannot be reached by a person: a press on the grid
    loads the row and gives the focus back to the value fields, where the arrows
    validate or go back a field as designed."""
    w = s.principale()
    attendu = lignes_exemple()
    gestes = [
        ("appui sur le numéro de ligne 2", lambda: s.cliquer(w, 15, point_grille(s, w, 2)[1]), 2),
        ("appui ligne 5 lâché ligne 4", lambda: s.glisser(w, point_grille(s, w, 5), point_grille(s, w, 4)), 4),
        ("clic droit ligne 1", lambda: s.cliquer(w, *point_grille(s, w, 1), bouton=3), 1),
    ]
    for nom, geste, ligne in gestes:
        geste()
        s.xdotool("mousemove", 5, 5)
        valeur = str(150 + ligne)
        saisir(s, w, valeur, "90", "60")
        attendu[ligne] = ["03/03/2025", "09:07:05", valeur, "90", "60"]
    sauver(s, w)
    s.attendre(lambda: lire_data(s.lire("journal.dat"), 1)[2] == "151", "la dernière mesure sauvée")
    s.verifier(octets_data(attendu), s.lire("journal.dat"), "chaque mesure dans la ligne choisie")
    s.fermer(w)
    s.fin()


def ligne_remplie(s, gestionnaire):
    """Rows 1 and 3 hold readings, row 2 was emptied: a reading typed after a click on row 2
    fills it; the next one would land on row 3, which the user never loaded: the question
    names both and its default answer keeps both. Three empty fields record nothing."""
    w = s.principale()
    s.cliquer(w, *point_grille(s, w, 2))
    s.xdotool("mousemove", 5, 5)
    saisir(s, w, "141", "88", "72")
    saisir(s, w, "152", "91", "75")
    boite = s.fenetre(TITRE, transitoire=True)
    x, y, largeur, hauteur = s.geometrie(boite)
    s.verifier(True, x >= 0 and y >= 0 and x + largeur <= ECRAN[0] and y + hauteur <= ECRAN[1],
               "la question entière à l'écran (%d, %d, %d × %d)" % (x, y, largeur, hauteur))
    s.repondre(TITRE, "Return")
    # Enter three times on empty fields: nothing more is recorded.
    s.touches(w, "Return", "Return", "Return")
    time.sleep(0.3)
    s.verifier([], [t for _, t, tr, v in s.fenetres() if v and tr], "aucune question pour des champs vides")
    sauver(s, w)
    attendu = {1: ["01/02/2025", "08:00:00", "101", "80", "70"],
               2: ["03/03/2025", "09:07:05", "141", "88", "72"],
               3: ["01/02/2025", "08:00:00", "103", "80", "70"],
               4: ["03/03/2025", "09:07:05", "152", "91", "75"]}
    s.attendre(lambda: lire_data(s.lire("journal.dat"), 4)[2] == "152", "la seconde mesure en ligne 4")
    s.verifier(octets_data(attendu), s.lire("journal.dat"), "les deux mesures gardées, la ligne 3 intacte")
    s.fermer(w)
    s.fin()


COPIE = "journal.sync-conflict-20250303-080000-ABCDEFG.dat"
SOIR = ["02/03/2025", "20:00:00", "144", "90", "66"]
SOIR_PLUS_TARD = ["02/03/2025", "21:00:00", "139", "87", "64"]


def avec_copie(lignes_copie):
    return {COPIE: octets_data({**lignes_exemple(), **lignes_copie})}


def relancer(s):
    """The program started again in the same folder, as the user does after it was killed."""
    s.programme = subprocess.Popen([os.path.join(s.dossier, "sydicardo")], cwd=s.dossier, env=s.env_programme,
                                   stdout=s.sortie, stderr=subprocess.STDOUT)


def importer_copie(s):
    """The conflict copy's question answered "Oui", its preview's "Importer", the summary read."""
    s.repondre(TITRE, "alt+o")
    s.repondre(" Importer des mesures", "Return")
    s.repondre(TITRE, "Return")


def copie_tuee(s, gestionnaire):
    """A conflict copy imported, then the program killed before any save: the copy stays where
    the synchronisation tool left it and is offered at the next start, until a save holds it."""
    # Offered at start, before the main window shows.
    importer_copie(s)
    journal = s.lire("journal.dat")
    s.programme.kill()
    s.programme.wait()
    s.verifier(True, s.existe(COPIE), "la copie en conflit toujours à côté du journal")
    s.verifier(False, s.existe("sauvegardes/" + COPIE), "la copie pas rangée avant une sauvegarde")
    s.verifier(octets_data(lignes_exemple()), journal, "le journal tel qu'il était")
    relancer(s)
    importer_copie(s)
    w = s.principale()
    sauver(s, w)
    s.attendre(lambda: s.existe("sauvegardes/" + COPIE), "la copie rangée après la sauvegarde")
    s.verifier(octets_data({**lignes_exemple(), 6: SOIR}), s.lire("journal.dat"),
               "la mesure de la copie dans le journal")
    s.verifier(False, s.existe(COPIE), "plus de copie à côté du journal")
    s.fermer(w)
    s.fin()


def copie_changee(s, gestionnaire):
    """The synchronisation tool replaces the conflict copy while its preview is open: after
    "Importer" the new version is offered at once with what it brings now, and only the
    version whose readings are all saved is put away."""
    s.repondre(TITRE, "alt+o")
    apercu = s.fenetre(" Importer des mesures", transitoire=True)
    temporaire = os.path.join(s.dossier, ".syncthing." + COPIE + ".tmp")
    with open(temporaire, "wb") as f:
        f.write(octets_data({**lignes_exemple(), 6: SOIR, 7: SOIR_PLUS_TARD}))
    os.replace(temporaire, os.path.join(s.dossier, COPIE))
    s.touches(apercu, "Return")
    s.repondre(TITRE, "Return")  # the summary of the first import
    importer_copie(s)  # offered again: its reading of 21:00
    w = s.principale()
    sauver(s, w)
    s.attendre(lambda: s.existe("sauvegardes/" + COPIE), "la copie rangée après la sauvegarde")
    s.verifier(octets_data({**lignes_exemple(), 6: SOIR, 7: SOIR_PLUS_TARD}), s.lire("journal.dat"),
               "les deux mesures de la copie dans le journal")
    s.verifier(octets_data({**lignes_exemple(), 6: SOIR, 7: SOIR_PLUS_TARD}),
               s.lire("sauvegardes/" + COPIE), "la version rangée, celle dont les mesures sont sauvées")
    s.fermer(w)
    s.fin()


def deux_chemins_fichiers(dossier):
    """A journal in a folder Syncthing shares (its marker folder beside it), named by the
    settings of this program folder; a second program folder names it through a symbolic
    link to that folder."""
    os.makedirs(os.path.join(dossier, "sync", ".stfolder"))
    os.symlink("sync", os.path.join(dossier, "lien"))
    os.makedirs(os.path.join(dossier, "p2"))
    return {"sync/journal.dat": octets_data(lignes_exemple()),
            "SyDiCardo.ini": INI_SANS_AIDE(os.path.join(dossier, "sync", "journal.dat")),
            "p2/SyDiCardo.ini": INI_SANS_AIDE(os.path.join(dossier, "lien", "journal.dat"))}


def deux_chemins(s, gestionnaire):
    """Two copies of the program on one journal reached by two paths: the second is told the
    journal is open elsewhere and never writes it; the first copy's reading stays."""
    w1 = s.principale()
    saisir(s, w1, "141", "88", "72")
    sauver(s, w1)
    s.attendre(lambda: lire_data(s.lire("sync/journal.dat"), 6)[2] == "141", "la mesure de la première copie")
    shutil.copy(os.path.join(s.dossier, "sydicardo"), os.path.join(s.dossier, "p2"))
    deuxieme = subprocess.Popen([os.path.join(s.dossier, "p2", "sydicardo")], cwd=os.path.join(s.dossier, "p2"),
                                env=s.env_programme, stdout=s.sortie, stderr=subprocess.STDOUT)
    s.procs.append(deuxieme)
    try:
        # "ouvert par une autre copie de SyDiCardo en cours : il ne sera pas modifié ici."
        s.repondre(TITRE, "Return")
        w2 = s.attendre(lambda: next((w for w, t, tr, v in s.fenetres()
                                      if v and not tr and t.startswith(TITRE) and w.id != w1.id), None),
                        "la fenêtre de la seconde copie")
        # Red once the lock is found held (looked for in the background), whatever the machine's load.
        s.attendre(lambda: s.pixel(w2, *point_grille(s, w2, 8)) == ROUGE_CLAIR, "la grille de la seconde copie rouge")
        saisir(s, w2, "152", "91", "75")
        # The pointer is still where the first copy's save button was, at the same place:
        # moved away first, since a move onto where it stands waits for a motion that never comes.
        s.xdotool("mousemove", 5, 5)
        sauver(s, w2)
        s.repondre(TITRE, "Return")  # "Sauvegarde du fichier journal.dat impossible. Il est ouvert par…"
        time.sleep(0.3)
        s.verifier(octets_data({**lignes_exemple(), 6: ["03/03/2025", "09:07:05", "141", "88", "72"]}),
                   s.lire("sync/journal.dat"), "le journal tel que la première copie l'a sauvé")
    finally:
        deuxieme.kill()
        deuxieme.wait()
    s.fermer(w1)
    s.fin()


def produits(s, gestionnaire):
    """The products window by a click and by the menu; a line chosen by a drag, renamed."""
    w = s.principale()
    s.cliquer(w, 80 + 75, haut_client(s, w) + 2 + 241 + 10)  # EdProduit1
    p = s.fenetre(" Produits")
    gx, gy, largeur, hauteur = s.geometrie(p)
    s.verifier((528, 428), (largeur, hauteur), "taille de la fenêtre des produits")
    ligne = lambda n: (100, 10 + 1 + 27 * (n - 1) + 13)  # lines of 27 pixels
    s.glisser(p, ligne(1), ligne(3))
    s.touches(p, "ctrl+a", *list("Nouveau"), "Return")
    s.attendre(lambda: s.existe("Sydicardo.prd") and b"Nouveau" in s.lire("Sydicardo.prd"), "Sydicardo.prd écrit")
    s.verifier(b"A\r\nB\r\nNouveau\r\nD\r\n" + b"\r\n" * 6, s.lire("Sydicardo.prd"), "Sydicardo.prd")
    s.cliquer(p, 464 + 27, 290 + 16)  # Sortie
    s.absente(" Produits")
    s.touches(w, "alt+c")
    time.sleep(0.3)
    s.touches(w, "p")
    p = s.fenetre(" Produits")
    s.fermer(p)
    s.absente(" Produits")
    s.fermer(w)
    s.fin()


def sur_ecran(s, w, quoi):
    """The window and its frame wholly on the screen."""
    x, y, largeur, hauteur = s.geometrie(w)
    gauche, droite, dessus, dessous = s.cadre(w)
    cadre = (x - gauche, y - dessus, x + largeur + droite, y + hauteur + dessous)
    if cadre[0] < 0 or cadre[1] < 0 or cadre[2] > ECRAN[0] or cadre[3] > ECRAN[1]:
        s.echec("%s entière sur l'écran %dx%d\n  vu : cadre de (%d, %d) à (%d, %d)"
                % ((quoi,) + ECRAN + cadre))


def capturer(s, nom):
    dossier = os.environ.get("SYDICARDO_ECRAN_CAPTURES")
    if dossier:
        time.sleep(0.3)
        image = os.path.join(dossier, "%s-%dx%d-%s.png" % ((s.nom,) + ECRAN + (nom,)))
        subprocess.run(["import", "-window", "root", image], env=s.env, check=True)


def fenetres_a_l_ecran(s, gestionnaire):
    """As a new user: the help from its menu, read to its end, closed by Escape; the
    products window on an empty list filled line after line; each window on screen."""
    w = s.principale()
    sur_ecran(s, w, "la fenêtre principale")
    s.touches(w, "alt+a")
    aide = s.fenetre(" Aide")
    sur_ecran(s, aide, "l'aide")
    capturer(s, "aide-haut")
    x, y, largeur, hauteur = s.geometrie(aide)
    bas = s.zone(aide, 0, 0, largeur, 600)
    s.touches(aide, "End")
    s.attendre(lambda: s.zone(aide, 0, 0, largeur, 600) != bas, "la page de l'aide défilée jusqu'en bas")
    capturer(s, "aide-bas")
    s.touches(aide, "Escape")
    s.absente(" Aide", delai=2)
    s.cliquer(w, 80 + 75, haut_client(s, w) + 2 + 241 + 10)  # EdProduit1
    p = s.fenetre(" Produits")
    sur_ecran(s, p, "la fenêtre des produits")
    capturer(s, "produits-vide")
    s.touches(p, *list("Amlodipine"), "Return", *list("Ramipril"), "Return")
    s.attendre(lambda: s.existe("Sydicardo.prd") and b"Ramipril" in s.lire("Sydicardo.prd"), "Sydicardo.prd écrit")
    s.verifier(b"Amlodipine\r\nRamipril\r\n" + b"\r\n" * 8, s.lire("Sydicardo.prd"), "Sydicardo.prd")
    capturer(s, "produits-remplie")
    s.cliquer(p, 464 + 27, 290 + 16)  # Sortie
    s.absente(" Produits")
    s.fermer(w)
    s.fin()


def identite(s, gestionnaire):
    """The patient's identity typed into its window, opened by the menu's letters; kept at once."""
    w = s.principale()
    s.touches(w, "alt+c")
    time.sleep(0.3)
    s.touches(w, "i")
    f = s.fenetre(" Identit")
    touche = {" ": "space", "/": "slash"}
    s.touches(f, *[touche.get(c, c) for c in "Jeanne Martin"], "Tab", *[touche.get(c, c) for c in "03/04/1950"],
              "Return")
    s.absente(" Identit")
    s.attendre(lambda: b"[Patient]" in s.lire("SyDiCardo.ini"), "SyDiCardo.ini écrit")
    s.verifier(True, b"\n[Patient]\nNom=Jeanne Martin\nNaissance=03/04/1950\n" in s.lire("SyDiCardo.ini"),
               "l'identité dans SyDiCardo.ini")
    s.fermer(w)
    s.fin()


def import_csv(s, gestionnaire):
    """The CSV import dialog lists the .csv file at once: choosing it imports it."""
    w = s.principale()
    s.touches(w, "alt+f")
    time.sleep(0.3)
    s.touches(w, "v")
    s.repondre(TITRE, "alt+o")
    dialogue = s.attendre(lambda: next((f for f, t, tr, v in s.fenetres() if v and tr), None), "le dialogue")
    # A double click on the first line of the list: only a listed file can be taken
    # this way, so the import proves the list shows the .csv file at once.
    gx, gy, _, _ = s.geometrie(dialogue)
    premiere_ligne = (gx + 180, gy + 70)
    s.attendre(lambda: s.pixel(dialogue, 180 - 60, 70) != s.pixel(dialogue, 180 - 60, 70 + 60),
               "une ligne dans la liste des fichiers", 5)
    s.xdotool("mousemove", "--sync", *premiere_ligne, "click", "--repeat", "2", "--delay", "80", 1)
    s.repondre(TITRE, "Return")  # the import done
    sauver(s, w)
    s.attendre(lambda: lire_data(s.lire("journal.dat"), 1)[2] == "199", "la ligne importée sauvée")
    s.fermer(w)
    s.fin()


def horloge(s, gestionnaire):
    """The clock ticks: the hands move and the live time fields follow."""
    w = s.principale()
    y0 = haut_client(s, w)
    lire = lambda: (s.zone(w, 466 + 2, y0 + 2, 300, 300), s.zone(w, 2 + 187, y0 + 2 + 45, 32, 27))
    avant = lire()
    time.sleep(1.2)
    s.attendre(lambda: lire()[0] != avant[0], "l'aiguille des secondes déplacée", 3)
    s.attendre(lambda: lire()[1] != avant[1], "le champ des secondes changé", 3)
    s.fermer(w)
    s.fin()


def fermeture_non_sauvee(s, gestionnaire):
    """Closing with unsaved readings asks; Annuler keeps the window, Oui saves and quits."""
    w = s.principale()
    saisir(s, w, "128", "79", "66")
    s.fermer(w)
    s.repondre(TITRE, "Escape")
    s.principale()
    s.verifier(octets_data(lignes_exemple()), s.lire("journal.dat"), "le journal intact après Annuler")
    s.fermer(w)
    s.repondre(TITRE, "alt+o")
    s.fin()
    attendu = lignes_exemple()
    attendu[6] = ["03/03/2025", "09:07:05", "128", "79", "66"]
    s.verifier(octets_data(attendu), s.lire("journal.dat"), "le journal sauvé en quittant")


def fermeture_sans_sauver(s, gestionnaire):
    """Closing with unsaved readings answered Non: the program quits, the journal untouched."""
    w = s.principale()
    saisir(s, w, "128", "79", "66")
    s.fermer(w)
    s.repondre(TITRE, "alt+n")
    s.fin()
    s.verifier(octets_data(lignes_exemple()), s.lire("journal.dat"), "le journal intact après Non")


BRASSARD = "A4:C1:38:5E:12:07"


def cuff(mock):
    mock.AddAdapter("hci0", "Ordinateur")
    # 01/03/2025 07:15:00, 128/82, pulse 68; 02/03/2025 19:30:00, 17.3/10.9 kPa.
    mock.AjouterBrassard("hci0", BRASSARD, "BLEsmart_00000116", "complet",
                         ["068000520061" + "00e9070301070f00" + "4400", "03adf06df082f0" + "e9070302131e00"])


def brassard(s, gestionnaire):
    """A cuff read from the menu: the one used last is offered, "Lire" reads it, the preview
    imports its readings, and they are saved with the journal."""
    w = s.principale()
    s.touches(w, "alt+f")
    time.sleep(0.3)
    s.touches(w, "b")
    f = s.fenetre(" Lire le tensiomètre")
    time.sleep(0.5)
    s.touches(f, "Return")  # "Lire", on the cuff used last, listed first
    apercu = s.fenetre(" Importer des mesures", delai=20)
    time.sleep(0.3)
    s.touches(apercu, "Return")  # "Importer"
    s.repondre(TITRE, "Return")  # the import done
    sauver(s, w)
    s.attendre(lambda: lire_data(s.lire("journal.dat"), 7)[2] == "130", "les mesures du tensiomètre sauvées")
    s.verifier(["01/03/2025", "07:15:00", "128", "82", "68"], lire_data(s.lire("journal.dat"), 6)[:5],
               "la première mesure du tensiomètre")
    s.verifier(["02/03/2025", "19:30:00", "130", "82", ""], lire_data(s.lire("journal.dat"), 7)[:5],
               "la mesure en kPa")
    s.fermer(w)
    s.fin()


def lignes_rapport():
    """Six weeks of a protocol's four readings a day from Monday 13/01/2025, Ramipril alone for three
    (148/92), Amlodipine added for the next three (128/78)."""
    lignes, r = {}, 1
    for d in range(42):
        jour = time.strftime("%d/%m/%Y", time.gmtime(time.mktime((2025, 1, 13 + d, 12, 0, 0, 0, 0, -1))))
        traite = d >= 21
        for heure in ("07:00:00", "07:05:00", "21:00:00", "21:05:00"):
            lignes[r] = [jour, heure, "128" if traite else "148", "78" if traite else "92", "70",
                         "Ramipril 5 mg"] + (["Amlodipine 5 mg"] if traite else [])
            r += 1
    return lignes


def rapport(s, gestionnaire):
    """The report for the doctor from the menu: the period question answered with Enter, the PDF
    written into the folder, read as a doctor reads it (the verdict, the weekly means page)."""
    w = s.principale()
    s.touches(w, "alt+f")
    time.sleep(0.3)
    s.touches(w, "r")
    s.repondre(" Rapport pour le m", "Return")
    s.repondre(TITRE, "Return")  # "Rapport pour le médecin écrit dans le fichier : …"
    pdfs = glob.glob(os.path.join(s.dossier, "SyDiCardo-rapport-*.pdf"))
    s.verifier(["SyDiCardo-rapport-20250303-090705.pdf"], [os.path.basename(p) for p in pdfs],
               "le rapport écrit dans le dossier du programme")
    texte = " ".join(subprocess.run(["pdftotext", "-raw", pdfs[0], "-"], capture_output=True,
                                    text=True).stdout.split())
    for attendu in ("Depuis le changement de traitement du 03/02/2025",
                    "128,0 / 78,0 mmHg, sous le seuil de 135/85 mmHg",
                    "Moyennes de chaque semaine (6 semaines) : page 2.",
                    "13/01/2025 28 148,0 92,0 70,0 100 %",
                    "▶ 03/02/2025 28 128,0 78,0 70,0 0 %",
                    "page 2 / 2"):
        s.verifier(True, attendu in texte, "« %s » dans le rapport" % attendu)
    s.fermer(w)
    s.fin()


def main():
    global ECRAN
    programme, scenario = sys.argv[1], sys.argv[2]
    gestionnaire = sys.argv[3] if len(sys.argv) > 3 else "sans"
    if len(sys.argv) > 4:
        ECRAN = tuple(int(n) for n in sys.argv[4].split("x"))

    def avec(**autres):
        # Settings naming the journal of the program folder, help not shown at start.
        return lambda dossier: dict({"journal.dat": octets_data(lignes_exemple()),
                                     "SyDiCardo.ini": INI_SANS_AIDE(os.path.join(dossier, "journal.dat"))}, **autres)

    cas = {
        "premier-oui": (None, lambda s: premier_demarrage(s, gestionnaire, "oui"), True),
        "premier-non": (None, lambda s: premier_demarrage(s, gestionnaire, "non"), True),
        "premier-ignorer": (None, lambda s: premier_demarrage(s, gestionnaire, "ignorer"), True),
        "journal": (avec(), lambda s: demarrage_avec_journal(s, gestionnaire), True),
        "gestes": (avec(), lambda s: gestes_ligne(s, gestionnaire), True),
        "ligne-remplie": (avec(**{"journal.dat": octets_data({r: l for r, l in lignes_exemple().items()
                                                              if r in (1, 3)})}),
                          lambda s: ligne_remplie(s, gestionnaire), True),
        "deux-chemins": (deux_chemins_fichiers, lambda s: deux_chemins(s, gestionnaire), True),
        "copie-tuee": (lambda dossier: dict(avec()(dossier), **avec_copie({6: SOIR})),
                       lambda s: copie_tuee(s, gestionnaire), True),
        "copie-changee": (lambda dossier: dict(avec()(dossier), **avec_copie({6: SOIR})),
                          lambda s: copie_changee(s, gestionnaire), True),
        "produits": (avec(**{"Sydicardo.prd": b"A\r\nB\r\nC\r\nD\r\n" + b"\r\n" * 6}),
                     lambda s: produits(s, gestionnaire), True),
        "identite": (avec(), lambda s: identite(s, gestionnaire), True),
        "fenetres": (avec(**{"Sydicardo.prd": b"\r\n" * 10}), lambda s: fenetres_a_l_ecran(s, gestionnaire), True),
        "csv": (avec(**{"mesures.csv": b"titre\r\n01/01/2025;07:00:00;199;99;59;\r\n"}),
                lambda s: import_csv(s, gestionnaire), True),
        "horloge": (avec(), lambda s: horloge(s, gestionnaire), False),
        "fermeture": (avec(), lambda s: fermeture_non_sauvee(s, gestionnaire), True),
        "fermeture-non": (avec(), lambda s: fermeture_sans_sauver(s, gestionnaire), True),
        "brassard": (lambda dossier: dict(avec()(dossier), **{"SyDiCardo.ini": INI_SANS_AIDE(
            os.path.join(dossier, "journal.dat")) + ("[Tensiometre]\r\nNom=BLEsmart_00000116\r\nAdresse=%s\r\n"
                                                     % BRASSARD).encode()}),
                     lambda s: brassard(s, gestionnaire), True),
        # Sunday 02/03/2025 is the week's first day; the clock says Monday 09:07:05.
        "rappel": (lambda dossier: dict(avec()(dossier), **{"SyDiCardo.ini": INI_SANS_AIDE(
            os.path.join(dossier, "journal.dat")) + b"[Rappels]\r\nSemaine=02/03/2025\r\n"}),
            lambda s: rappel_mesurer(s, gestionnaire), True),
        # The same on a laptop's 1366 x 768 screen.
        "rappel-768": (lambda dossier: dict(avec()(dossier), **{"SyDiCardo.ini": INI_SANS_AIDE(
            os.path.join(dossier, "journal.dat")) + b"[Rappels]\r\nSemaine=02/03/2025\r\n"}),
            lambda s: rappel_mesurer(s, gestionnaire), True),
        "cache": (avec(), lambda s: demarrage_cache(s, gestionnaire), True),
        "rapport": (lambda dossier: dict(avec()(dossier), **{"journal.dat": octets_data(lignes_rapport())}),
                    lambda s: rapport(s, gestionnaire), True),
    }
    fichiers, faire, fige = cas[scenario]
    if scenario.endswith("-768"):
        ECRAN = (1366, 768)
    s = None

    # A scenario past its time fails like any other, screenshot kept; stopped from
    # outside (ctest's time-out), it still ends its X server and program.
    def trop_long(signum, frame):
        raise Echec("attendu : le scénario fini en %d s, vu : toujours en cours" % DUREE_MAX)

    def arrete(signum, frame):
        raise Echec("arrêté de l'extérieur (signal %d)" % signum)

    signal.signal(signal.SIGALRM, trop_long)
    signal.signal(signal.SIGTERM, arrete)
    signal.alarm(DUREE_MAX)
    try:
        s = Session(programme, gestionnaire, scenario + "-" + gestionnaire, fichiers, fige=fige,
                    bluez=cuff if scenario == "brassard" else None,
                    notifications=scenario.startswith("rappel"), arguments=["--cache"] if scenario == "cache" else [])
        faire(s)
    except Echec as e:
        signal.alarm(0)
        s = Session.courante
        message = str(e)
        if s and "capture d'écran" not in message:
            try:
                s.echec(message)
            except Echec as e2:
                message = str(e2)
        print("ÉCHEC %s (%s) : %s" % (scenario, gestionnaire, message), file=sys.stderr)
        if s:
            s.arreter(garder=True)
        return 1
    except BaseException:
        s = Session.courante
        if s:
            s.arreter(garder=True)
        raise
    signal.alarm(0)
    s.arreter()
    print("OK %s (%s)" % (scenario, gestionnaire))
    return 0


if __name__ == "__main__":
    sys.exit(main())
