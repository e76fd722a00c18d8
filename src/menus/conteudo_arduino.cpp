// The text of the Arduino pages. Pin names, sketches and serial output are code and stay as they
// are in every language; everything else is a translation key.
#include "pagina_arduino.h"

namespace {

using Tipo = Secao_arduino::Tipo;

Secao_arduino texto(const QString& t) { return {Tipo::texto, {}, t}; }
Secao_arduino lista(std::vector<QStringList> itens) { return {Tipo::lista, qtTrId("ard_t_pecas"), {}, std::move(itens)}; }
Secao_arduino itens(const QString& titulo, std::vector<QStringList> itens) {
    return {Tipo::lista, titulo, {}, std::move(itens)};
}
// The first row is the heading.
Secao_arduino tabela(std::vector<QStringList> linhas) {
    linhas.insert(linhas.begin(), {qtTrId("ard_col_modulo"), qtTrId("ard_col_destino")});
    return {Tipo::tabela, qtTrId("ard_t_ligacoes"), {}, std::move(linhas)};
}
Secao_arduino codigo(const QString& sketch) { return {Tipo::codigo, qtTrId("ard_t_sketch"), sketch}; }
Secao_arduino serial(const char* saida) { return {Tipo::serial, qtTrId("ard_t_serial"), QString::fromUtf8(saida)}; }
Secao_arduino figura(const char* arquivo) { return {Tipo::figura, {}, QString::fromLatin1(arquivo)}; }

QString sem_biblioteca() { return qtTrId("ard_sem_biblioteca"); }

// The four steps of a module's page.
Conteudo_arduino modulo(const QString& titulo, std::vector<Secao_arduino> como, std::vector<Secao_arduino> pecas,
                        std::vector<Secao_arduino> sketch, std::vector<Secao_arduino> monitor) {
    return {titulo,
            {{qtTrId("ard_t_como_funciona"), std::move(como)},
             {qtTrId("ard_t_pecas_ligacoes"), std::move(pecas)},
             {qtTrId("ard_t_sketch"), std::move(sketch)},
             {qtTrId("ard_t_serial"), std::move(monitor)}}};
}

// The steps of a project strip.
Conteudo_arduino projeto(const QString& titulo, std::vector<Secao_arduino> pecas, std::vector<Secao_arduino> ligacoes,
                         std::vector<Secao_arduino> sketch, std::vector<Secao_arduino> resultado) {
    return {titulo,
            {{qtTrId("ard_t_pecas"), std::move(pecas)},
             {qtTrId("ard_t_ligacoes"), std::move(ligacoes)},
             {qtTrId("ard_t_sketch"), std::move(sketch)},
             {qtTrId("ard_t_resultado"), std::move(resultado)}}};
}

}  // namespace

namespace conteudo_arduino {

Conteudo_arduino Arduino() {
    const QString sketch = monta_sketch({
        {qtTrId("ard_intro_c1"), "const int LED = 13;\n\n"},
        {{}, "void setup() {\n"},
        {qtTrId("ard_intro_c2"),
         "  pinMode(LED, OUTPUT);\n"
         "  Serial.begin(9600);\n"
         "}\n\n"},
        {{}, "void loop() {\n"},
        {qtTrId("ard_intro_c3"),
         "  digitalWrite(LED, HIGH);\n"
         "  Serial.println(\"LED on\");\n"
         "  delay(1000);\n"
         "  digitalWrite(LED, LOW);\n"
         "  Serial.println(\"LED off\");\n"
         "  delay(1000);\n"
         "}\n"},
    });
    return {qtTrId("proj_arduino"),
            {{qtTrId("ard_intro_t_o_que"), {figura("uno.svg"), texto(qtTrId("ard_intro_o_que"))}},
             {qtTrId("ard_intro_t_pinos"),
              {{Tipo::tabela,
                {},
                {},
                {{qtTrId("ard_intro_col_pinos"), qtTrId("ard_intro_col_funcao")},
                 {QStringLiteral("D0 – D13"), qtTrId("ard_intro_pino_digital")},
                 {QStringLiteral("~3 ~5 ~6 ~9 ~10 ~11"), qtTrId("ard_intro_pino_pwm")},
                 {QStringLiteral("A0 – A5"), qtTrId("ard_intro_pino_analog")},
                 {QStringLiteral("5V  3.3V  GND"), qtTrId("ard_intro_pino_alim")},
                 {QStringLiteral("VIN"), qtTrId("ard_intro_pino_vin")},
                 {QStringLiteral("L"), qtTrId("ard_intro_pino_led")}}}}},
             {qtTrId("ard_intro_t_alimentacao"), {texto(qtTrId("ard_intro_alimentacao"))}},
             {qtTrId("ard_intro_t_ide"),
              {itens({},
                     {{qtTrId("ard_intro_ide1")},
                      {qtTrId("ard_intro_ide2")},
                      {qtTrId("ard_intro_ide3")},
                      {qtTrId("ard_intro_ide4")}})}},
             {qtTrId("ard_intro_t_estrutura"), {texto(qtTrId("ard_intro_estrutura")), codigo(sketch)}},
             {qtTrId("ard_t_serial"),
              {texto(qtTrId("ard_intro_serial")), serial("LED on\nLED off\nLED on\nLED off")}}}};
}

Conteudo_arduino Arduino_Sensor_vibracao() {
    const QString sketch = monta_sketch({
        {qtTrId("ard_vib_c1"),
         "const int SENSOR = 2;\n"
         "const int LED = 13;\n"},
        {qtTrId("ard_vib_c2"), "unsigned long count = 0;\n\n"},
        {{},
         "void setup() {\n"
         "  pinMode(SENSOR, INPUT);\n"
         "  pinMode(LED, OUTPUT);\n"
         "  Serial.begin(9600);\n"
         "}\n\n"
         "void loop() {\n"},
        {qtTrId("ard_vib_c3"),
         "  if (digitalRead(SENSOR) == HIGH) {\n"
         "    count++;\n"
         "    digitalWrite(LED, HIGH);\n"
         "    Serial.print(\"Vibration! count = \");\n"
         "    Serial.println(count);\n"},
        {qtTrId("ard_vib_c4"),
         "    delay(300);\n"
         "    digitalWrite(LED, LOW);\n"
         "  }\n"
         "}\n"},
    });
    return modulo(qtTrId("proj_vibracao"), {figura("sw420.svg"), texto(qtTrId("ard_vib_como"))},
                  {lista({{qtTrId("ard_vib_peca")}, {qtTrId("ard_uno_usb")}, {qtTrId("ard_jumpers")}}),
                   figura("sw420_fiacao.svg"),
                   tabela({{"VCC", "5V"}, {"GND", "GND"}, {"DO", "D2"}})},
                  {texto(sem_biblioteca()), codigo(sketch)},
                  {texto(qtTrId("ard_vib_serial")),
                   serial("Vibration! count = 1\nVibration! count = 2\nVibration! count = 3")});
}

Conteudo_arduino Arduino_Lm35() {
    const QString sketch = monta_sketch({
        {qtTrId("ard_lm35_c1"), "const int SENSOR = A0;\n\n"},
        {{},
         "void setup() {\n"
         "  Serial.begin(9600);\n"
         "}\n\n"
         "void loop() {\n"
         "  int reading = analogRead(SENSOR);\n"},
        {qtTrId("ard_lm35_c2"),
         "  float celsius = reading * 500.0 / 1024.0;\n"
         "  Serial.print(\"Temperature: \");\n"
         "  Serial.print(celsius);\n"
         "  Serial.println(\" C\");\n"
         "  delay(1000);\n"
         "}\n"},
    });
    return modulo(qtTrId("proj_lm35"), {figura("lm35.svg"), texto(qtTrId("ard_lm35_como"))},
                  {lista({{qtTrId("ard_lm35_peca")}, {qtTrId("ard_protoboard")}, {qtTrId("ard_jumpers")}}),
                   texto(qtTrId("ard_lm35_pernas")),
                   figura("lm35_fiacao.svg"),
                   tabela({{"+Vs", "5V"}, {"Vout", "A0"}, {"GND", "GND"}})},
                  {texto(sem_biblioteca()), codigo(sketch)},
                  {texto(qtTrId("ard_lm35_serial")),
                   serial("Temperature: 24.41 C\nTemperature: 24.41 C\nTemperature: 24.90 C\nTemperature: 26.37 C")});
}

Conteudo_arduino Arduino_Hall() {
    const QString sketch = monta_sketch({
        {{},
         "const int SENSOR = 2;\n"
         "const int LED = 13;\n"
         "int last = HIGH;\n\n"
         "void setup() {\n"},
        {qtTrId("ard_hall_c1"), "  pinMode(SENSOR, INPUT_PULLUP);\n"},
        {{},
         "  pinMode(LED, OUTPUT);\n"
         "  Serial.begin(9600);\n"
         "}\n\n"
         "void loop() {\n"
         "  int state = digitalRead(SENSOR);\n"},
        {qtTrId("ard_hall_c2"),
         "  if (state != last) {\n"
         "    last = state;\n"},
        {qtTrId("ard_hall_c3"),
         "    if (state == LOW) {\n"
         "      digitalWrite(LED, HIGH);\n"
         "      Serial.println(\"Magnet detected\");\n"
         "    } else {\n"
         "      digitalWrite(LED, LOW);\n"
         "      Serial.println(\"No magnet\");\n"
         "    }\n"
         "  }\n"
         "}\n"},
    });
    return modulo(qtTrId("proj_hall"), {figura("ky003.svg"), texto(qtTrId("ard_hall_como"))},
                  {lista({{qtTrId("ard_hall_peca")}, {qtTrId("ard_hall_ima")}, {qtTrId("ard_jumpers")}}),
                   figura("ky003_fiacao.svg"),
                   tabela({{"S", "D2"}, {"+", "5V"}, {"−", "GND"}})},
                  {texto(sem_biblioteca()), codigo(sketch)},
                  {texto(qtTrId("ard_hall_serial")), serial("Magnet detected\nNo magnet\nMagnet detected\nNo magnet")});
}

Conteudo_arduino Arduino_DHT11() {
    const QString sketch = monta_sketch({
        {{}, "#include <DHT.h>\n\n"},
        {qtTrId("ard_dht_c1"),
         "#define DHTPIN 2\n"
         "#define DHTTYPE DHT11\n"
         "DHT dht(DHTPIN, DHTTYPE);\n\n"},
        {{},
         "void setup() {\n"
         "  Serial.begin(9600);\n"
         "  dht.begin();\n"
         "}\n\n"
         "void loop() {\n"},
        {qtTrId("ard_dht_c2"),
         "  delay(2000);\n"
         "  float humidity = dht.readHumidity();\n"
         "  float celsius = dht.readTemperature();\n"},
        {qtTrId("ard_dht_c3"),
         "  if (isnan(humidity) || isnan(celsius)) {\n"
         "    Serial.println(\"DHT11 not answering\");\n"
         "    return;\n"
         "  }\n"},
        {{},
         "  Serial.print(\"Humidity: \");\n"
         "  Serial.print(humidity);\n"
         "  Serial.print(\" %  Temperature: \");\n"
         "  Serial.print(celsius);\n"
         "  Serial.println(\" C\");\n"
         "}\n"},
    });
    return modulo(qtTrId("proj_dht11"), {figura("dht11.svg"), texto(qtTrId("ard_dht_como"))},
                  {lista({{qtTrId("ard_dht_peca")}, {qtTrId("ard_uno_usb")}, {qtTrId("ard_jumpers")}}),
                   figura("dht11_fiacao.svg"),
                   tabela({{"S (DATA)", "D2"}, {"+ (VCC)", "5V"}, {"− (GND)", "GND"}})},
                  {texto(qtTrId("ard_dht_lib")), codigo(sketch)},
                  {texto(qtTrId("ard_dht_serial")),
                   serial("Humidity: 54.00 %  Temperature: 23.00 C\n"
                          "Humidity: 54.00 %  Temperature: 23.00 C\n"
                          "Humidity: 71.00 %  Temperature: 24.00 C")});
}

Conteudo_arduino Arduino_Bluetooth() {
    const QString sketch = monta_sketch({
        {{}, "#include <SoftwareSerial.h>\n\n"},
        {qtTrId("ard_bt_c1"),
         "SoftwareSerial bluetooth(10, 11);\n"
         "const int LED = 13;\n\n"},
        {{},
         "void setup() {\n"
         "  pinMode(LED, OUTPUT);\n"
         "  Serial.begin(9600);\n"},
        {qtTrId("ard_bt_c2"),
         "  bluetooth.begin(9600);\n"
         "  Serial.println(\"Waiting for commands\");\n"
         "}\n\n"},
        {{},
         "void loop() {\n"
         "  if (bluetooth.available()) {\n"
         "    char command = bluetooth.read();\n"},
        {qtTrId("ard_bt_c3"),
         "    if (command == '1') {\n"
         "      digitalWrite(LED, HIGH);\n"
         "      bluetooth.println(\"LED on\");\n"
         "      Serial.println(\"Received 1: LED on\");\n"
         "    } else if (command == '0') {\n"
         "      digitalWrite(LED, LOW);\n"
         "      bluetooth.println(\"LED off\");\n"
         "      Serial.println(\"Received 0: LED off\");\n"
         "    }\n"
         "  }\n"
         "}\n"},
    });
    return modulo(qtTrId("proj_bluetooth"), {figura("hc05.svg"), texto(qtTrId("ard_bt_como"))},
                  {lista({{qtTrId("ard_bt_peca")},
                          {qtTrId("ard_bt_resistores")},
                          {qtTrId("ard_protoboard")},
                          {qtTrId("ard_jumpers")},
                          {qtTrId("ard_bt_app")}}),
                   figura("hc05_fiacao.svg"),
                   tabela({{"VCC", "5V"}, {"GND", "GND"}, {"TXD", "D10"}, {"RXD", qtTrId("ard_bt_divisor")}})},
                  {texto(qtTrId("ard_bt_lib")), codigo(sketch)},
                  {texto(qtTrId("ard_bt_serial")), serial("Waiting for commands\nReceived 1: LED on\nReceived 0: LED off")});
}

Conteudo_arduino Arduino_rele() {
    const QString sketch = monta_sketch({
        {{}, "const int RELAY = 7;\n"},
        {qtTrId("ard_rele_c1"),
         "const int RELAY_ON = LOW;\n"
         "const int RELAY_OFF = HIGH;\n\n"},
        {{}, "void setup() {\n"},
        {qtTrId("ard_rele_c2"),
         "  digitalWrite(RELAY, RELAY_OFF);\n"
         "  pinMode(RELAY, OUTPUT);\n"
         "  Serial.begin(9600);\n"
         "}\n\n"},
        {{}, "void loop() {\n"},
        {qtTrId("ard_rele_c3"),
         "  digitalWrite(RELAY, RELAY_ON);\n"
         "  Serial.println(\"Relay ON: lamp lit\");\n"
         "  delay(2000);\n"
         "  digitalWrite(RELAY, RELAY_OFF);\n"
         "  Serial.println(\"Relay OFF: lamp dark\");\n"
         "  delay(2000);\n"
         "}\n"},
    });
    return modulo(qtTrId("proj_rele"),
                  {figura("rele.svg"), texto(qtTrId("ard_rele_como")), texto(qtTrId("ard_rele_aviso"))},
                  {lista({{qtTrId("ard_rele_peca")}, {qtTrId("ard_rele_lampada")}, {qtTrId("ard_jumpers")}}),
                   figura("rele_fiacao.svg"),
                   tabela({{"IN", "D7"},
                           {"VCC", "5V"},
                           {"GND", "GND"},
                           {"COM", qtTrId("ard_rele_com")},
                           {"NO", qtTrId("ard_rele_no")}})},
                  {texto(sem_biblioteca()), codigo(sketch)},
                  {texto(qtTrId("ard_rele_serial")),
                   serial("Relay ON: lamp lit\nRelay OFF: lamp dark\nRelay ON: lamp lit\nRelay OFF: lamp dark")});
}

Conteudo_arduino Arduino_NTC() {
    const QString sketch = monta_sketch({
        {{}, "const int SENSOR = A0;\n"},
        {qtTrId("ard_ntc_c1"),
         "const float R_FIXED = 10000.0;\n"
         "const float R_25 = 10000.0;\n"
         "const float BETA = 3950.0;\n"
         "const float T_25 = 298.15;\n\n"},
        {{},
         "void setup() {\n"
         "  Serial.begin(9600);\n"
         "}\n\n"
         "void loop() {\n"
         "  int reading = analogRead(SENSOR);\n"},
        {qtTrId("ard_ntc_c2"),
         "  if (reading <= 0 || reading >= 1023) {\n"
         "    Serial.println(\"Check the wiring\");\n"
         "    delay(1000);\n"
         "    return;\n"
         "  }\n"},
        {qtTrId("ard_ntc_c3"), "  float ohms = R_FIXED * reading / (1023.0 - reading);\n"},
        {qtTrId("ard_ntc_c4"),
         "  float kelvin = 1.0 / (1.0 / T_25\n"
         "                       + log(ohms / R_25) / BETA);\n"
         "  float celsius = kelvin - 273.15;\n"},
        {{},
         "  Serial.print(\"NTC: \");\n"
         "  Serial.print(ohms, 0);\n"
         "  Serial.print(\" ohm  Temperature: \");\n"
         "  Serial.print(celsius, 1);\n"
         "  Serial.println(\" C\");\n"
         "  delay(1000);\n"
         "}\n"},
    });
    return modulo(qtTrId("proj_ntc"), {figura("ntc.svg"), texto(qtTrId("ard_ntc_como"))},
                  {lista({{qtTrId("ard_ntc_peca")},
                          {qtTrId("ard_ntc_resistor")},
                          {qtTrId("ard_protoboard")},
                          {qtTrId("ard_jumpers")}}),
                   figura("ntc_fiacao.svg"),
                   tabela({{qtTrId("ard_ntc_resistor_curto"), QStringLiteral("5V – A0")},
                           {QStringLiteral("NTC"), QStringLiteral("A0 – GND")}})},
                  {texto(sem_biblioteca()), codigo(sketch)},
                  {texto(qtTrId("ard_ntc_serial")),
                   serial("NTC: 10020 ohm  Temperature: 25.0 C\n"
                          "NTC: 10020 ohm  Temperature: 25.0 C\n"
                          "NTC: 7853 ohm  Temperature: 30.5 C\n"
                          "NTC: 6965 ohm  Temperature: 33.4 C")});
}

Conteudo_arduino Arduino_Joystick() {
    const QString sketch = monta_sketch({
        {qtTrId("ard_joy_c1"),
         "const int AXIS_X = A0;\n"
         "const int AXIS_Y = A1;\n"
         "const int BUTTON = 2;\n\n"},
        {{}, "void setup() {\n"},
        {qtTrId("ard_joy_c2"),
         "  pinMode(BUTTON, INPUT_PULLUP);\n"
         "  Serial.begin(9600);\n"
         "}\n\n"},
        {{}, "void loop() {\n"},
        {qtTrId("ard_joy_c3"),
         "  int x = analogRead(AXIS_X);\n"
         "  int y = analogRead(AXIS_Y);\n"
         "  bool pressed = digitalRead(BUTTON) == LOW;\n"},
        {{},
         "  Serial.print(\"X: \");\n"
         "  Serial.print(x);\n"
         "  Serial.print(\"  Y: \");\n"
         "  Serial.print(y);\n"
         "  Serial.print(\"  Button: \");\n"
         "  Serial.println(pressed ? \"pressed\" : \"released\");\n"
         "  delay(200);\n"
         "}\n"},
    });
    return projeto(qtTrId("proj_joystick"),
                   {figura("joystick.svg"), texto(qtTrId("ard_joy_como")),
                    lista({{qtTrId("ard_joy_peca")}, {qtTrId("ard_uno_usb")}, {qtTrId("ard_jumpers")}})},
                   {figura("joystick_fiacao.svg"),
                    tabela({{"GND", "GND"}, {"+5V", "5V"}, {"VRx", "A0"}, {"VRy", "A1"}, {"SW", "D2"}})},
                   {texto(sem_biblioteca()), codigo(sketch)},
                   {texto(qtTrId("ard_joy_serial")),
                    serial("X: 511  Y: 508  Button: released\n"
                           "X: 1023  Y: 510  Button: released\n"
                           "X: 512  Y: 0  Button: released\n"
                           "X: 511  Y: 507  Button: pressed"),
                    texto(qtTrId("ard_joy_resultado"))});
}

Conteudo_arduino Arduino_buzzer() {
    const QString sketch = monta_sketch({
        {{}, "const int BUZZER = 8;\n"},
        {qtTrId("ard_buz_c1"),
         "const int NOTES[] = {262, 294, 330, 349,\n"
         "                     392, 440, 494, 523};\n"
         "const int COUNT = sizeof(NOTES) / sizeof(NOTES[0]);\n\n"},
        {{},
         "void setup() {\n"
         "  Serial.begin(9600);\n"
         "}\n\n"
         "void loop() {\n"
         "  for (int i = 0; i < COUNT; i++) {\n"
         "    Serial.print(\"Note \");\n"
         "    Serial.print(NOTES[i]);\n"
         "    Serial.println(\" Hz\");\n"},
        {qtTrId("ard_buz_c2"),
         "    tone(BUZZER, NOTES[i], 300);\n"
         "    delay(350);\n"
         "  }\n"},
        {qtTrId("ard_buz_c3"),
         "  noTone(BUZZER);\n"
         "  delay(1000);\n"
         "}\n"},
    });
    return projeto(qtTrId("proj_buzzer"),
                   {figura("buzzer.svg"), texto(qtTrId("ard_buz_como")),
                    lista({{qtTrId("ard_buz_peca")},
                           {qtTrId("ard_buz_resistor")},
                           {qtTrId("ard_protoboard")},
                           {qtTrId("ard_jumpers")}})},
                   {figura("buzzer_fiacao.svg"), tabela({{"+", qtTrId("ard_buz_ligacao_mais")}, {"−", "GND"}})},
                   {texto(sem_biblioteca()), codigo(sketch)},
                   {texto(qtTrId("ard_buz_resultado")),
                    serial("Note 262 Hz\nNote 294 Hz\nNote 330 Hz\nNote 349 Hz\n"
                           "Note 392 Hz\nNote 440 Hz\nNote 494 Hz\nNote 523 Hz"),
                    texto(qtTrId("ard_buz_proximo"))});
}

}  // namespace conteudo_arduino
