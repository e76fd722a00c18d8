/*
 * Builds a draggable probe and stores its group, which stays fixed.
 */
#include "ponteiraP.h"

ponteiraP::ponteiraP(Input& input, const QString& grupo, QObject* parent)
    : Arrastavel(input, parent), grupo_(grupo) {}
