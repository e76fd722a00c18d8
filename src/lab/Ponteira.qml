import QtQuick
import Bancada
import Bancada.Platform

// A probe on the bench: the outer item is the probe as placed on the screen, the inner body
// follows the probe's logic (its origin is the tip, inside the contact area), and the boot
// carries the point where the lead starts.
Item {
    id: ponteira
    property var probe
    property string nome_corpo
    property string nome_peca
    property string nome_ponta
    property color cor
    property string falada       // where it is, in words
    // A key on the focused probe: on to the next terminal, or back to the holder.
    signal proxima()
    width: 0; height: 0

    Item {
        id: corpo
        objectName: ponteira.nome_corpo
        x: ponteira.probe.pos.x
        y: ponteira.probe.pos.y
        width: 0; height: 0

        // Shadow on the bench, a little lower and to the right.
        Rectangle {
            x: -8; y: 58; width: 28; height: 150; radius: 12
            color: "#000000"; opacity: ponteira.probe.arrastando ? 0.28 : 0.16
            transform: Translate { x: ponteira.probe.arrastando ? 14 : 6; y: ponteira.probe.arrastando ? 12 : 4 }
        }

        PonteiraArte { cor: ponteira.cor }

        Item {
            objectName: ponteira.nome_peca
            x: ponteira.probe.ponta.x - 7
            y: ponteira.probe.ponta.y - 16
            width: 14; height: 16
            Item {
                objectName: ponteira.nome_ponta
                x: 7; y: 16
            }
        }

        // The tip's contact area: what the terminals see.
        OverlapArea {
            objectName: "area"
            x: -14; y: -14
            width: 28; height: 28
            groups: [ponteira.probe.grupo]
        }

        // The whole probe takes the press, wide enough for a finger.
        // The handle: what Tab and a screen reader reach.
        Item {
            id: pega
            x: ponteira.probe.pega.x; y: ponteira.probe.pega.y
            width: ponteira.probe.pega.width; height: ponteira.probe.pega.height
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: ponteira.falada
            Accessible.description: qsTrId("ponteira_dica")
            Accessible.onPressAction: ponteira.proxima()
            Keys.onSpacePressed: ponteira.proxima()
            Keys.onReturnPressed: ponteira.proxima()
            Keys.onEnterPressed: ponteira.proxima()
            FocusRing {}
        }
        MouseArea {
            x: ponteira.probe.pega.x; y: ponteira.probe.pega.y
            width: ponteira.probe.pega.width; height: ponteira.probe.pega.height
            onPressed: ponteira.probe.area_pressed()
            onReleased: ponteira.probe.area_released()
            onCanceled: ponteira.probe.area_released()
        }
    }
}
