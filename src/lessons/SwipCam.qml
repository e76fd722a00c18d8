import QtQuick
import QtQuick.Controls.Basic
import Bancada
import Bancada.Platform

// The zoom-and-pan viewer: a window on a page larger than itself. The page's items go inside, in
// page coordinates; the magnifiers and the lock sit in a row below the window, at its right.
Item {
    id: viewer
    objectName: "swip_cam"
    property var logic  // a swip_cam
    readonly property var cam: logic.camera
    readonly property bool habilita_zomm: logic.habilita_zomm
    default property alias pagina: mundo.data
    property real folga_controles: 47

    width: cam.view_width
    height: cam.view_height

    Item {
        id: janela
        objectName: "janela"
        anchors.fill: parent
        clip: true

        // The page, drawn so that the camera's visible area fills the window.
        Item {
            id: mundo
            transformOrigin: Item.TopLeft
            scale: 1 / viewer.cam.zoom
            x: -viewer.cam.visible.x / viewer.cam.zoom
            y: -viewer.cam.visible.y / viewer.cam.zoom

            Item {
                objectName: "camera"
                x: viewer.cam.x
                y: viewer.cam.y
                property real zoom: viewer.cam.zoom
            }
        }

        SwipeDetector {
            objectName: "gesto"
            anchors.fill: parent
            onSwipe_started: (position) => viewer.logic.swipe_started(position)
            onSwipe_updated: (position) => viewer.logic.swipe_updated(position)
        }
    }

    Row {
        x: viewer.width - width - Theme.margin
        y: viewer.height + viewer.folga_controles
        spacing: Theme.gap
        BotaoRedondo {
            objectName: "Lupa_zoom_menos"
            icone: "../ui/art/ci/lupa_menos.svg"
            Accessible.name: qsTrId("CI_zoom_menos")
            enabled: viewer.logic.pode_reduzir
            onReleased: viewer.logic.Lupa_zoom_menos_released()
        }
        BotaoRedondo {
            objectName: "Lupa_zoom_mais"
            icone: "../ui/art/ci/lupa_mais.svg"
            Accessible.name: qsTrId("CI_zoom_mais")
            enabled: viewer.logic.pode_ampliar
            onReleased: viewer.logic.Lupa_zoom_mais_released()
        }
        BotaoRedondo {
            objectName: "trava_zoom"
            checkable: true
            icone: "../ui/art/ci/cadeado_aberto.svg"
            icone_marcado: "../ui/art/ci/cadeado.svg"
            Accessible.name: qsTrId("CI_trava")
            onToggled: viewer.logic.trava_zoom_toggled(checked)
        }
    }
}
