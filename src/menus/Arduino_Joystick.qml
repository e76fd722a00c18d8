import QtQuick
import Bancada

// The joystick project, step by step on a strip.
ProjetoArduino {}
