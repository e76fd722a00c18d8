import QtQuick

// A rotary potentiometer, cover cut away: the case, the horseshoe track, the wiper riding on it
// and the knurled shaft. `angulo` is the shaft's turn in radians: 0 puts the wiper on the left
// end of the track, and turning it negative moves the wiper clockwise towards the right end.
// The lugs end at (60, 265), (180, 265) and (300, 265). Drawing only.
Item {
    id: arte
    property real angulo_cursor: 0
    property real angulo_eixo: 0
    property string nome_cursor
    property string nome_eixo
    readonly property real inicio_trilha: -143.2
    function graus(a) { return inicio_trilha - a * 180 / Math.PI }
    width: 360
    height: 300

    Image {
        anchors.fill: parent
        source: "../ui/art/lab/potenciometro.svg"
        sourceSize: Qt.size(720, 600)
    }

    // The wiper: its shoe rides on the track.
    Item {
        objectName: arte.nome_cursor
        property real angle: arte.angulo_cursor
        x: 180; y: 120
        rotation: arte.graus(angle)
        Rectangle {
            x: -8; y: -84; width: 16; height: 84; radius: 6
            gradient: Gradient {
                GradientStop { position: 0; color: "#f3d28a" }
                GradientStop { position: 1; color: "#b98b2e" }
            }
            border.color: "#7a5a17"; border.width: 1
        }
        Rectangle { x: -14; y: -92; width: 28; height: 22; radius: 6; color: "#e7c36d"; border.color: "#7a5a17"; border.width: 2 }
    }

    // The shaft, knurled, with the line that shows where it points.
    Item {
        objectName: arte.nome_eixo
        property real angle: arte.angulo_eixo
        x: 180; y: 120
        rotation: arte.graus(angle)
        Rectangle {
            x: -42; y: -42; width: 84; height: 84; radius: 42
            gradient: Gradient {
                GradientStop { position: 0; color: "#eef0f2" }
                GradientStop { position: 1; color: "#8d969e" }
            }
            border.color: "#5f676e"; border.width: 3
        }
        Repeater {
            model: 24
            Rectangle {
                required property int index
                x: -1.5; y: -41; width: 3; height: 9
                color: "#6c757d"
                transform: Rotation { origin.x: 1.5; origin.y: 41; angle: index * 15 }
            }
        }
        Rectangle { x: -5; y: -34; width: 10; height: 40; radius: 5; color: "#1f2a37" }
    }
}
