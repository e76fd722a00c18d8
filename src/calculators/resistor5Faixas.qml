import QtQuick
import Bancada

// Resistor colour code, entered as a five-band part; the four-band reading rides along.
CoresTela {
    titulo: qsTrId("calc_cores_titulo_resistor")
    cinco_primeiro: true
}
