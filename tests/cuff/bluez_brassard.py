'''A simulated BlueZ with a blood-pressure cuff, for python3-dbusmock.

Loads dbusmock's "bluez5" template (adapters and devices) and adds a cuff: a device
offering the Blood Pressure service (0x1810) with its measurement characteristic
(0x2A35, indications, with its 0x2902 descriptor) and its feature characteristic
(0x2A49). Once a client asks for indications, the cuff sends its readings one by one
and then, as a cuff does, disconnects; the scenario may change that.

    python3 -m dbusmock --system --template tests/cuff/bluez_brassard.py
    AjouterBrassard("hci0", "A4:C1:38:00:00:01", "BLEsmart_0000", "complet", ["1e7800...", ...])

(the indications in hexadecimal, in the order the cuff sends them).

Scenarios: "complet" (every reading, then a disconnection), "coupure" (the first
reading, then the connection lost), "silence" (every reading, and the cuff stays
connected), "appairage" (the cuff refuses indications until paired), "sans_service"
(a device without the Blood Pressure service).
'''

import dbus
from gi.repository import GLib

from dbusmock import mockobject
from dbusmock.templates.bluez5 import *  # noqa: F401,F403  (the template's methods)
from dbusmock.templates import bluez5

BUS_NAME = bluez5.BUS_NAME
MAIN_OBJ = bluez5.MAIN_OBJ
SYSTEM_BUS = True
IS_OBJECT_MANAGER = True

SERVICE_IFACE = 'org.bluez.GattService1'
CHRC_IFACE = 'org.bluez.GattCharacteristic1'
DESC_IFACE = 'org.bluez.GattDescriptor1'
OBJECT_MANAGER_IFACE = 'org.freedesktop.DBus.ObjectManager'


def uuid(court):
    return f'0000{court:04x}-0000-1000-8000-00805f9b34fb'


def load(mock, parameters):
    bluez5.load(mock, parameters)


def annoncer(path, ifaces):
    mockobject.objects['/'].EmitSignal(OBJECT_MANAGER_IFACE, 'InterfacesAdded', 'oa{sa{sv}}',
                                       [dbus.ObjectPath(path), ifaces])


def changer(obj, iface, props):
    for cle, valeur in props.items():
        obj.props[iface][cle] = valeur
    obj.EmitSignal(dbus.PROPERTIES_IFACE, 'PropertiesChanged', 'sa{sv}as', [iface, props, []])


@dbus.service.method(bluez5.DEVICE_IFACE, in_signature='', out_signature='')
def ConnecterBrassard(device):
    device.connected = True
    changer(device, bluez5.DEVICE_IFACE, {'Connected': dbus.Boolean(True, variant_level=1)})
    changer(device, bluez5.DEVICE_IFACE, {'ServicesResolved': dbus.Boolean(True, variant_level=1)})


@dbus.service.method(bluez5.DEVICE_IFACE, in_signature='', out_signature='')
def DeconnecterBrassard(device):
    deconnecter(device)


def deconnecter(device):
    if not device.connected:
        return
    device.connected = False
    changer(device, bluez5.DEVICE_IFACE, {'ServicesResolved': dbus.Boolean(False, variant_level=1),
                                          'Connected': dbus.Boolean(False, variant_level=1)})


@dbus.service.method(CHRC_IFACE, in_signature='a{sv}', out_signature='ay')
def LireValeur(chrc, _options):
    return dbus.ByteArray(bytes(chrc.props[CHRC_IFACE]['Value']))


@dbus.service.method(CHRC_IFACE, in_signature='aya{sv}', out_signature='')
def EcrireValeur(_chrc, _valeur, _options):
    raise dbus.exceptions.DBusException('Not permitted', name='org.bluez.Error.NotPermitted')


@dbus.service.method(CHRC_IFACE, in_signature='', out_signature='')
def CommencerIndications(chrc):
    device = mockobject.objects[chrc.device_path]
    if chrc.scenario == 'appairage' and not device.props[bluez5.DEVICE_IFACE]['Paired']:
        raise dbus.exceptions.DBusException('Not paired', name='org.bluez.Error.NotPermitted')
    changer(chrc, CHRC_IFACE, {'Notifying': dbus.Boolean(True, variant_level=1)})
    paquets = list(chrc.paquets)
    if chrc.scenario == 'coupure':
        paquets = paquets[:1]

    def suivant():
        if not device.connected:
            return False
        if paquets:
            changer(chrc, CHRC_IFACE, {'Value': dbus.Array([dbus.Byte(b) for b in paquets.pop(0)],
                                                             signature='y', variant_level=1)})
            return True
        if chrc.scenario != 'silence':
            deconnecter(device)
        return False

    GLib.timeout_add(150, suivant)


@dbus.service.method(CHRC_IFACE, in_signature='', out_signature='')
def ArreterIndications(chrc):
    changer(chrc, CHRC_IFACE, {'Notifying': dbus.Boolean(False, variant_level=1)})


@dbus.service.method(DESC_IFACE, in_signature='a{sv}', out_signature='ay')
def LireDescripteur(desc, _options):
    return dbus.ByteArray(bytes(desc.props[DESC_IFACE]['Value']))


@dbus.service.method(bluez5.BLUEZ_MOCK_IFACE, in_signature='ssssas', out_signature='s')
def AjouterBrassard(self, adaptateur, adresse, nom, scenario, paquets):
    '''Adds the cuff to the adapter (see the module's text); returns its path.'''
    chemin = self.AddDevice(adaptateur, adresse, nom)
    device = mockobject.objects[chemin]
    service = uuid(0x180F) if scenario == 'sans_service' else uuid(0x1810)
    device.props[bluez5.DEVICE_IFACE]['UUIDs'] = dbus.Array([uuid(0x1800), service], signature='s',
                                                          variant_level=1)
    device.props[bluez5.DEVICE_IFACE]['Paired'] = dbus.Boolean(scenario != 'appairage', variant_level=1)
    # What the cuff advertises, as BlueZ tells it once the device is seen.
    changer(device, bluez5.DEVICE_IFACE, {'UUIDs': device.props[bluez5.DEVICE_IFACE]['UUIDs'],
                                          'Paired': device.props[bluez5.DEVICE_IFACE]['Paired']})
    device.AddMethods(bluez5.DEVICE_IFACE, [('Connect', '', '', ConnecterBrassard),
                                            ('Disconnect', '', '', DeconnecterBrassard)])

    chemin_service = chemin + '/service000a'
    self.AddObject(chemin_service, SERVICE_IFACE, {
        'UUID': dbus.String(service, variant_level=1),
        'Primary': dbus.Boolean(True, variant_level=1),
        'Device': dbus.ObjectPath(chemin, variant_level=1),
        'Includes': dbus.Array([], signature='o', variant_level=1),
    }, [])
    annoncer(chemin_service, {SERVICE_IFACE: mockobject.objects[chemin_service].props[SERVICE_IFACE]})
    if scenario == 'sans_service':
        # A battery level, as such a device would offer.
        caracteristiques = [(0x2A19, ['read'], [80])]
    else:
        caracteristiques = [(0x2A35, ['indicate'], []), (0x2A49, ['read'], [0x27, 0x00])]
    for rang, (court, drapeaux, valeur) in enumerate(caracteristiques):
        chemin_chrc = f'{chemin_service}/char{0x000b + 3 * rang:04x}'
        self.AddObject(chemin_chrc, CHRC_IFACE, {
            'UUID': dbus.String(uuid(court), variant_level=1),
            'Service': dbus.ObjectPath(chemin_service, variant_level=1),
            'Value': dbus.Array([dbus.Byte(b) for b in valeur], signature='y', variant_level=1),
            'Notifying': dbus.Boolean(False, variant_level=1),
            'Flags': dbus.Array(drapeaux, signature='s', variant_level=1),
        }, [('ReadValue', 'a{sv}', 'ay', LireValeur),
            ('WriteValue', 'aya{sv}', '', EcrireValeur),
            ('StartNotify', '', '', CommencerIndications),
            ('StopNotify', '', '', ArreterIndications)])
        chrc = mockobject.objects[chemin_chrc]
        chrc.device_path = chemin
        chrc.scenario = scenario
        chrc.paquets = [bytes.fromhex(str(p)) for p in paquets]
        annoncer(chemin_chrc, {CHRC_IFACE: chrc.props[CHRC_IFACE]})
        if 'indicate' in drapeaux:
            chemin_desc = f'{chemin_chrc}/desc{0x000d + 3 * rang:04x}'
            self.AddObject(chemin_desc, DESC_IFACE, {
                'UUID': dbus.String(uuid(0x2902), variant_level=1),
                'Characteristic': dbus.ObjectPath(chemin_chrc, variant_level=1),
                'Value': dbus.Array([dbus.Byte(0), dbus.Byte(0)], signature='y', variant_level=1),
                'Flags': dbus.Array(['read', 'write'], signature='s', variant_level=1),
            }, [('ReadValue', 'a{sv}', 'ay', LireDescripteur)])
            annoncer(chemin_desc, {DESC_IFACE: mockobject.objects[chemin_desc].props[DESC_IFACE]})
    return chemin
