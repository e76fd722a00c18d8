import QtQuick
import Bancada

// Resistor colour code, entered as a four-band part; the five-band reading rides along.
CoresTela {
    titulo: qsTrId("calc_cores_titulo_resistor")
    cinco_primeiro: false
}
