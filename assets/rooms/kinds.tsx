<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="kinds" tilewidth="1480" tileheight="900" tilecount="256" columns="0" objectalignment="topleft">
 <tile id="0" type="O_BLOQUE_SOLIDO">
  <image width="100" height="100" source="../sprites/course/block_solid.png"/>
 </tile>
 <tile id="11" type="P_SPIDER_NORMAL">
  <image width="180" height="180" source="../rooms/stills/spider.png"/>
 </tile>
 <tile id="12" type="P_ROBOT_NORMAL">
  <image width="180" height="180" source="../rooms/stills/robot.png"/>
 </tile>
 <tile id="13" type="P_VOIDER_NORMAL">
  <image width="180" height="180" source="../rooms/stills/voider.png"/>
 </tile>
 <tile id="15" type="P_SWING_NORMAL">
  <image width="180" height="180" source="../rooms/stills/swing.png"/>
 </tile>
 <tile id="18" type="O_CUBE_PRIMARIO">
  <image width="140" height="140" source="../rooms/stills/S_PLAYER_01.png"/>
 </tile>
 <tile id="19" type="O_NAVE_PRIMARIO">
  <image width="196" height="154" source="../rooms/stills/S_PLAYER_02.png"/>
 </tile>
 <tile id="20" type="O_UFO_PRIMARIO">
  <image width="196" height="182" source="../rooms/stills/S_PLAYER_03.png"/>
 </tile>
 <tile id="21" type="O_GRAVITY_PRIMARIO">
  <image width="154" height="154" source="../rooms/stills/S_PLAYER_04.png"/>
 </tile>
 <tile id="22" type="O_WAVE_PRIMARIO">
  <image width="154" height="140" source="../rooms/stills/S_PLAYER_05.png"/>
 </tile>
 <tile id="23" type="O_ROBOT_PRIMARIO">
  <image width="180" height="180" source="../rooms/stills/robot.png"/>
 </tile>
 <tile id="24" type="O_ARANA_PRIMARIO">
  <image width="180" height="180" source="../rooms/stills/spider.png"/>
 </tile>
 <tile id="25" type="O_SWING_PRIMARIO">
  <image width="180" height="180" source="../rooms/stills/swing.png"/>
 </tile>
 <tile id="27" type="O_PORTAL_NAVE">
  <image width="200" height="380" source="../sprites/course/portal_ship.png"/>
 </tile>
 <tile id="28" type="O_PORTAL_CUBO">
  <image width="200" height="380" source="../sprites/course/portal_cube.png"/>
 </tile>
 <tile id="29" type="O_PORTAL_UFO">
  <image width="200" height="380" source="../sprites/course/portal_ufo.png"/>
 </tile>
 <tile id="30" type="O_PORTAL_BOLITA">
  <image width="200" height="380" source="../sprites/course/portal_ball.png"/>
 </tile>
 <tile id="31" type="O_PORTAL_WAVE">
  <image width="200" height="380" source="../sprites/course/portal_wave.png"/>
 </tile>
 <tile id="32" type="O_PORTAL_PLAYER_06">
  <image width="200" height="380" source="../sprites/course/portal_slot_6.png"/>
 </tile>
 <tile id="33" type="O_PORTAL_PLAYER_07">
  <image width="200" height="380" source="../sprites/course/portal_slot_7.png"/>
 </tile>
 <tile id="34" type="O_PORTAL_PLAYER_08">
  <image width="200" height="380" source="../sprites/course/portal_slot_8.png"/>
 </tile>
 <tile id="35" type="O_VELOCIDAD">
  <image width="200" height="380" source="../sprites/course/portal_speed_1.png"/>
 </tile>
 <tile id="36" type="O_VELOCIDAD_X0">
  <image width="150" height="285" source="../rooms/stills/portal_speed_0.png"/>
 </tile>
 <tile id="37" type="O_VELOCIDAD_X025">
  <image width="200" height="380" source="../sprites/course/portal_speed_025.png"/>
 </tile>
 <tile id="38" type="O_VELOCIDAD_X05">
  <image width="200" height="380" source="../sprites/course/portal_speed_05.png"/>
 </tile>
 <tile id="39" type="O_VELOCIDAD_X1">
  <image width="200" height="380" source="../sprites/course/portal_speed_1.png"/>
 </tile>
 <tile id="40" type="O_VELOCIDAD_X2">
  <image width="200" height="380" source="../sprites/course/portal_speed_2.png"/>
 </tile>
 <tile id="41" type="O_VELOCIDAD_X3">
  <image width="200" height="380" source="../sprites/course/portal_speed_3.png"/>
 </tile>
 <tile id="42" type="O_VELOCIDAD_X4">
  <image width="200" height="380" source="../sprites/course/portal_speed_4.png"/>
 </tile>
 <tile id="43" type="O_VELOCIDAD_X5">
  <image width="200" height="380" source="../sprites/course/portal_speed_5.png"/>
 </tile>
 <tile id="44" type="O_PORTAL_DERECHA">
  <image width="200" height="380" source="../sprites/course/portal_right.png"/>
 </tile>
 <tile id="45" type="O_PORTAL_SIN_ESPEJO">
  <image width="200" height="380" source="../sprites/course/portal_unmirror.png"/>
 </tile>
 <tile id="46" type="O_PORTAL_TAMANO_025">
  <image width="200" height="380" source="../sprites/course/portal_size_small.png"/>
 </tile>
 <tile id="47" type="O_PORTAL_TAMANO_075">
  <image width="200" height="380" source="../sprites/course/portal_size_large.png"/>
 </tile>
 <tile id="48" type="O_ZOOM_4">
  <image width="50" height="50" source="../sprites/editor/trigger_zoom.png"/>
 </tile>
 <tile id="49" type="O_TELEPORT_SALIDA">
  <image width="200" height="380" source="../sprites/course/portal_teleport_a_out.png"/>
 </tile>
 <tile id="50" type="O_LIBREVUELO_1">
  <image width="50" height="50" source="../sprites/editor/trigger_camera.png"/>
 </tile>
 <tile id="51" type="O_PORTAL_GRAVEDAD_NORMAL">
  <image width="200" height="380" source="../sprites/course/portal_gravity_normal.png"/>
 </tile>
 <tile id="52" type="O_LIBREVIEW_0">
  <image width="50" height="50" source="../sprites/editor/trigger_camera.png"/>
 </tile>
 <tile id="53" type="O_LIBREVIEW_1">
  <image width="50" height="50" source="../sprites/editor/trigger_camera.png"/>
 </tile>
 <tile id="54" type="O_ZOOM_3">
  <image width="50" height="50" source="../sprites/editor/trigger_zoom.png"/>
 </tile>
 <tile id="55" type="O_PORTAL_GRAVEDAD_INVERSA">
  <image width="200" height="380" source="../sprites/course/portal_gravity_reversed.png"/>
 </tile>
 <tile id="56" type="O_ZOOM_2">
  <image width="50" height="50" source="../sprites/editor/trigger_zoom.png"/>
 </tile>
 <tile id="57" type="O_LIBREVUELO_0">
  <image width="50" height="50" source="../sprites/editor/trigger_camera.png"/>
 </tile>
 <tile id="58" type="O_ZOOM_1">
  <image width="50" height="50" source="../sprites/editor/trigger_zoom.png"/>
 </tile>
 <tile id="59" type="O_PORTAL_TAMANO_05">
  <image width="200" height="380" source="../sprites/course/portal_size_normal.png"/>
 </tile>
 <tile id="60" type="O_PORTAL_ESPEJO">
  <image width="200" height="380" source="../sprites/course/portal_mirror.png"/>
 </tile>
 <tile id="61" type="O_PORTAL_IZQUIERDA">
  <image width="200" height="380" source="../sprites/course/portal_left.png"/>
 </tile>
 <tile id="62" type="O_TELEPORT_ENTRADA">
  <image width="200" height="380" source="../sprites/course/portal_teleport_a_in.png"/>
 </tile>
 <tile id="63" type="O_TELEPORT_ENTRADA_02">
  <image width="200" height="380" source="../sprites/course/portal_teleport_b_in.png"/>
 </tile>
 <tile id="64" type="O_PORTAL_OYO_02">
  <image width="200" height="380" source="../sprites/course/portal_teleport_b_out.png"/>
 </tile>
 <tile id="70" type="O_ROTA_ANTICONTINUA">
  <image width="280" height="280" source="../sprites/decor/rotor_a.png"/>
 </tile>
 <tile id="71" type="O_ROTA_CONTINUA">
  <image width="280" height="280" source="../sprites/decor/rotor_b.png"/>
 </tile>
 <tile id="72" type="O_C_FANTASY_01">
  <image width="240" height="320" source="../sprites/decor/fantasy_01.png"/>
 </tile>
 <tile id="73" type="O_C_FANTASY_02">
  <image width="180" height="180" source="../sprites/decor/fantasy_02.png"/>
 </tile>
 <tile id="74" type="O_C_FANTASY_03">
  <image width="140" height="140" source="../sprites/decor/fantasy_03.png"/>
 </tile>
 <tile id="75" type="O_C_FANTASY_08">
  <image width="100" height="100" source="../sprites/decor/fantasy_08.png"/>
 </tile>
 <tile id="76" type="O_C_FANTASY_09">
  <image width="320" height="320" source="../sprites/decor/fantasy_09.png"/>
 </tile>
 <tile id="77" type="O_DECO_001">
  <image width="220" height="220" source="../sprites/decor/family_001.png"/>
 </tile>
 <tile id="78" type="O_DECO_003">
  <image width="400" height="400" source="../sprites/decor/family_003.png"/>
 </tile>
 <tile id="79" type="O_DECO_004">
  <image width="160" height="160" source="../sprites/decor/family_004.png"/>
 </tile>
 <tile id="80" type="O_DECO_008">
  <image width="120" height="120" source="../sprites/decor/family_008.png"/>
 </tile>
 <tile id="81" type="O_ESCENCIAL_04">
  <image width="140" height="180" source="../sprites/decor/essential_04.png"/>
 </tile>
 <tile id="82" type="O_ESCENCIAL_06">
  <image width="400" height="160" source="../sprites/decor/essential_06.png"/>
 </tile>
 <tile id="83" type="O_ESCENCIAL_07">
  <image width="100" height="100" source="../sprites/decor/essential_07.png"/>
 </tile>
 <tile id="84" type="O_ESCENCIAL_08">
  <image width="72" height="72" source="../sprites/decor/essential_08.png"/>
 </tile>
 <tile id="85" type="O_LASERS_XD">
  <image width="720" height="32" source="../rooms/stills/laser.png"/>
 </tile>
 <tile id="86" type="O_LASERS_RODANDO__V">
  <image width="720" height="32" source="../rooms/stills/laser.png"/>
 </tile>
 <tile id="87" type="O_LASERS_CORRE_IZQUIERDA">
  <image width="720" height="32" source="../rooms/stills/laser.png"/>
 </tile>
 <tile id="88" type="O_RTX_01">
  <image width="260" height="260" source="../sprites/decor/glow_01.png"/>
 </tile>
 <tile id="89" type="O_RTX_02">
  <image width="160" height="160" source="../sprites/decor/glow_02.png"/>
 </tile>
 <tile id="90" type="O_RTX_03">
  <image width="220" height="220" source="../sprites/decor/glow_03.png"/>
 </tile>
 <tile id="91" type="T_BLANCO">
  <image width="300" height="120" source="../sprites/decor/mist.png"/>
 </tile>
 <tile id="92" type="O_PARTICULITAS_PATHS">
  <image width="60" height="120" source="../rooms/stills/path_motes.png"/>
 </tile>
 <tile id="93" type="O_COLOR">
  <image width="100" height="100" source="../sprites/course/theme_trim.png"/>
 </tile>
 <tile id="100" type="O_ENE_02_new">
  <image width="140" height="140" source="../rooms/stills/saw_ember.png"/>
 </tile>
 <tile id="101" type="O_ENE_04_new">
  <image width="200" height="200" source="../sprites/course/saw_medium.png"/>
 </tile>
 <tile id="102" type="O_ENE_05_new">
  <image width="140" height="140" source="../sprites/course/saw_small.png"/>
 </tile>
 <tile id="103" type="O_ENE_07_new">
  <image width="280" height="280" source="../sprites/course/saw_large.png"/>
 </tile>
 <tile id="104" type="O_ENE_08_new">
  <image width="400" height="400" source="../sprites/course/saw_huge.png"/>
 </tile>
 <tile id="105" type="O_ENE_16_new">
  <image width="520" height="520" source="../sprites/course/saw_giant.png"/>
 </tile>
 <tile id="106" type="O_ENE_19_new">
  <image width="100" height="100" source="../sprites/course/saw_tiny.png"/>
 </tile>
 <tile id="110" type="PC_XD">
  <image width="160" height="160" source="../sprites/course/orb_jump_15.png"/>
 </tile>
 <tile id="111" type="O_PATH_01">
  <image width="100" height="100" source="../sprites/course/pad_jump_23.png"/>
 </tile>
 <tile id="112" type="O_PATH_05_02">
  <image width="100" height="100" source="../sprites/course/pad_dive.png"/>
 </tile>
 <tile id="113" type="O_EASTER_EGG_01">
  <image width="120" height="120" source="../sprites/course/easter_egg.png"/>
 </tile>
 <tile id="114" type="O_ORBE_01">
  <image width="160" height="160" source="../sprites/course/orb_jump_15.png"/>
 </tile>
 <tile id="115" type="O_ORBE_SALTO_15">
  <image width="160" height="160" source="../sprites/course/orb_jump_15.png"/>
 </tile>
 <tile id="117" type="O_ORBE_SALTO_23">
  <image width="160" height="160" source="../sprites/course/orb_jump_23.png"/>
 </tile>
 <tile id="118" type="O_ORBE_BAJADA_25">
  <image width="160" height="160" source="../sprites/course/orb_dive.png"/>
 </tile>
 <tile id="119" type="O_ORBE_GRAVEDAD_25">
  <image width="160" height="160" source="../sprites/course/orb_gravity_25.png"/>
 </tile>
 <tile id="120" type="O_ORBE_SUBIDA">
  <image width="160" height="160" source="../sprites/course/orb_rise.png"/>
 </tile>
 <tile id="122" type="O_ORBE_SALTO_10">
  <image width="160" height="160" source="../sprites/course/orb_jump_10.png"/>
 </tile>
 <tile id="123" type="O_ORBE_RECTO">
  <image width="160" height="160" source="../sprites/course/orb_straight.png"/>
 </tile>
 <tile id="124" type="O_ORBE_SALTO_21_IZQUIERDA">
  <image width="160" height="160" source="../sprites/course/orb_jump_left.png"/>
 </tile>
 <tile id="125" type="O_ORBE_SALTO_21_DERECHA">
  <image width="160" height="160" source="../sprites/course/orb_jump_right.png"/>
 </tile>
 <tile id="126" type="O_ORBE_GRAVEDAD_3">
  <image width="160" height="160" source="../sprites/course/orb_gravity_3.png"/>
 </tile>
 <tile id="127" type="O_ORBE_GRAVEDAD_15_IZQUIERDA">
  <image width="160" height="160" source="../sprites/course/orb_gravity_left.png"/>
 </tile>
 <tile id="128" type="O_ORBE_GRAVEDAD_15_DERECHA">
  <image width="160" height="160" source="../sprites/course/orb_gravity_right.png"/>
 </tile>
 <tile id="129" type="O_ORBE_GRAVEDAD_15">
  <image width="160" height="160" source="../sprites/course/orb_gravity_15.png"/>
 </tile>
 <tile id="130" type="O_PAD_SALTO_23">
  <image width="100" height="100" source="../sprites/course/pad_jump_23.png"/>
 </tile>
 <tile id="131" type="O_PAD_SALTO_15">
  <image width="100" height="100" source="../sprites/course/pad_jump_15.png"/>
 </tile>
 <tile id="132" type="O_PAD_SALTO_30">
  <image width="100" height="100" source="../sprites/course/pad_jump_30.png"/>
 </tile>
 <tile id="133" type="O_PAD_GRAVEDAD_3">
  <image width="100" height="100" source="../sprites/course/pad_gravity_3.png"/>
 </tile>
 <tile id="134" type="O_PAD_GRAVEDAD_20">
  <image width="100" height="100" source="../sprites/course/pad_gravity_20.png"/>
 </tile>
 <tile id="135" type="O_PAD_BAJADA_25">
  <image width="100" height="100" source="../sprites/course/pad_dive.png"/>
 </tile>
 <tile id="136" type="O_PAD_SALTO_25">
  <image width="100" height="100" source="../sprites/course/pad_jump_25.png"/>
 </tile>
 <tile id="137" type="O_PAD_SALTO_25_DERECHA">
  <image width="100" height="100" source="../sprites/course/pad_jump_right.png"/>
 </tile>
 <tile id="138" type="O_PAD_SALTO_25_IZQUIERDA">
  <image width="100" height="100" source="../sprites/course/pad_jump_left.png"/>
 </tile>
 <tile id="139" type="O_PELIGRO_01">
  <image width="100" height="100" source="../sprites/course/spike.png"/>
 </tile>
 <tile id="149" type="O_PELIGRO_02">
  <image width="100" height="100" source="../sprites/course/thorns.png"/>
 </tile>
 <tile id="153" type="O_ANGULO_315">
  <image width="50" height="50" source="../sprites/editor/trigger_angle.png"/>
 </tile>
 <tile id="154" type="O_ANGULO_90">
  <image width="50" height="50" source="../sprites/editor/trigger_angle.png"/>
 </tile>
 <tile id="155" type="O_ANGULO_25">
  <image width="50" height="50" source="../sprites/editor/trigger_angle.png"/>
 </tile>
 <tile id="156" type="O_ANGULO_135">
  <image width="50" height="50" source="../sprites/editor/trigger_angle.png"/>
 </tile>
 <tile id="157" type="O_ROTACION_MENOS">
  <image width="50" height="50" source="../sprites/editor/trigger_angle.png"/>
 </tile>
 <tile id="159" type="O_ANGULO_360">
  <image width="50" height="50" source="../sprites/editor/trigger_angle.png"/>
 </tile>
 <tile id="160" type="O_ANGULO_225">
  <image width="50" height="50" source="../sprites/editor/trigger_angle.png"/>
 </tile>
 <tile id="161" type="O_ANGULO_270">
  <image width="50" height="50" source="../sprites/editor/trigger_angle.png"/>
 </tile>
 <tile id="162" type="O_ROTACION_MAS">
  <image width="50" height="50" source="../sprites/editor/trigger_angle.png"/>
 </tile>
 <tile id="163" type="O_ROTACION_CERO">
  <image width="50" height="50" source="../sprites/editor/trigger_angle.png"/>
 </tile>
 <tile id="164" type="O_CAMBIO_COLOR_01">
  <image width="50" height="50" source="../sprites/editor/trigger_colour.png"/>
 </tile>
 <tile id="165" type="O_CAMBIO_COLOR_02">
  <image width="50" height="50" source="../sprites/editor/trigger_colour.png"/>
 </tile>
 <tile id="166" type="O_CAMBIO_COLOR_03">
  <image width="50" height="50" source="../sprites/editor/trigger_colour.png"/>
 </tile>
 <tile id="167" type="O_CAMBIO_COLOR_04">
  <image width="50" height="50" source="../sprites/editor/trigger_colour.png"/>
 </tile>
 <tile id="168" type="O_CAMBIO_COLOR_05">
  <image width="50" height="50" source="../sprites/editor/trigger_colour.png"/>
 </tile>
 <tile id="169" type="O_CAMBIO_COLOR_06">
  <image width="50" height="50" source="../sprites/editor/trigger_colour.png"/>
 </tile>
 <tile id="170" type="O_CAMBIO_COLOR_07">
  <image width="50" height="50" source="../sprites/editor/trigger_colour.png"/>
 </tile>
 <tile id="171" type="O_CAMBIO_COLOR_08">
  <image width="50" height="50" source="../sprites/editor/trigger_colour.png"/>
 </tile>
 <tile id="172" type="O_CAMBIO_COLOR_09">
  <image width="50" height="50" source="../sprites/editor/trigger_colour.png"/>
 </tile>
 <tile id="173" type="O_CAMBIO_COLOR_10">
  <image width="50" height="50" source="../sprites/editor/trigger_colour.png"/>
 </tile>
 <tile id="174" type="O_CAMBIO_COLOR_12">
  <image width="50" height="50" source="../sprites/editor/trigger_colour.png"/>
 </tile>
 <tile id="175" type="O_CAMBIO_COLOR_11">
  <image width="50" height="50" source="../sprites/editor/trigger_colour.png"/>
 </tile>
 <tile id="186" type="O_FIN_NIVEL">
  <image width="50" height="50" source="../sprites/editor/trigger_end.png"/>
 </tile>
 <tile id="187" type="O_INICIO">
  <image width="116" height="196" source="../rooms/stills/splash.png"/>
 </tile>
 <tile id="189" type="OPEN">
  <image width="160" height="95" source="../rooms/stills/OPEN.png"/>
 </tile>
 <tile id="190" type="CLOSE">
  <image width="138" height="78" source="../rooms/stills/CLOSE.png"/>
 </tile>
 <tile id="191" type="O_BACK_MENU">
  <image width="140" height="160" source="../sprites/menus/button_back.png"/>
 </tile>
 <tile id="192" type="O_TITULO">
  <image width="1160" height="460" source="../sprites/menus/title.png"/>
 </tile>
 <tile id="193" type="O_PLAY_LEVELS">
  <image width="454" height="470" source="../sprites/menus/button_play.png"/>
 </tile>
 <tile id="194" type="O_GRAFICS_OPCIONES">
  <image width="196" height="221" source="../rooms/stills/button_options_rate.png"/>
 </tile>
 <tile id="195" type="O_RATE_APP">
  <image width="196" height="221" source="../rooms/stills/button_options_rate.png"/>
 </tile>
 <tile id="196" type="O_INFO_NEW">
  <image width="140" height="160" source="../sprites/menus/button_info.png"/>
 </tile>
 <tile id="197" type="O_NIVEL_4">
  <image width="316" height="336" source="../sprites/menus/button_icons_panel.png"/>
 </tile>
 <tile id="198" type="O_NIVEL_3">
  <image width="316" height="336" source="../sprites/menus/button_news_panel.png"/>
 </tile>
 <tile id="199" type="O_BACK_MENU_NORMAL">
  <image width="140" height="160" source="../sprites/menus/button_back.png"/>
 </tile>
 <tile id="200" type="O_EXIT">
  <image width="140" height="160" source="../sprites/menus/button_exit.png"/>
 </tile>
 <tile id="201" type="M_DECO_03">
  <image width="150" height="150" source="../sprites/menus/falling_shape.png"/>
 </tile>
 <tile id="202" type="O_DEVELOPERS">
  <image width="1480" height="780" source="../sprites/menus/about_panel.png"/>
 </tile>
 <tile id="203" type="O_TALVIR">
  <image width="292" height="307" source="../sprites/menus/button_video_a.png"/>
 </tile>
 <tile id="204" type="O_YOUTUBE">
  <image width="292" height="307" source="../sprites/menus/button_video_b.png"/>
 </tile>
 <tile id="205" type="O_INFO">
  <image width="292" height="307" source="../sprites/menus/button_profile.png"/>
 </tile>
 <tile id="206" type="O_KAPU">
  <image width="292" height="307" source="../sprites/menus/button_store.png"/>
 </tile>
 <tile id="207" type="O_DISCORD_ICON">
  <image width="520" height="640" source="../sprites/menus/button_chat.png"/>
 </tile>
 <tile id="208" type="O_SELECT_ICONS_XD">
  <image width="760" height="640" source="../sprites/menus/button_choose_icons.png"/>
 </tile>
 <tile id="209" type="O_MORE_GAMES_NEWS">
  <image width="1120" height="720" source="../sprites/menus/button_dodge.png"/>
 </tile>
 <tile id="210" type="O_PISOS">
  <image width="600" height="190" source="../sprites/menus/menu_floor.png"/>
 </tile>
 <tile id="211" type="O_NIVELES_01">
  <image width="1300" height="700" source="../sprites/pictures/level_card_1.png"/>
 </tile>
 <tile id="212" type="O_NIVELES_02">
  <image width="1300" height="700" source="../sprites/pictures/level_card_2.png"/>
 </tile>
 <tile id="213" type="O_NIVELES_03">
  <image width="1300" height="700" source="../sprites/pictures/level_card_3.png"/>
 </tile>
 <tile id="214" type="O_NIVELES_04">
  <image width="1300" height="700" source="../sprites/pictures/level_card_4.png"/>
 </tile>
 <tile id="215" type="O_NIVELES_05">
  <image width="1300" height="700" source="../sprites/pictures/level_card_5.png"/>
 </tile>
 <tile id="216" type="O_NIVELES_06">
  <image width="1300" height="700" source="../sprites/pictures/level_card_6.png"/>
 </tile>
 <tile id="217" type="O_NIVELES_07">
  <image width="1300" height="700" source="../sprites/pictures/level_card_7.png"/>
 </tile>
 <tile id="218" type="O_NIVEL_5">
  <image width="150" height="220" source="../sprites/menus/S_FLECHA_LEVELS_ALREVES_ALV.png"/>
 </tile>
 <tile id="219" type="O_NIVEL_7">
  <image width="150" height="220" source="../sprites/menus/S_FLECHA_LEVELS.png"/>
 </tile>
 <tile id="221" type="O_GG_01">
  <image width="240" height="270" source="../sprites/menus/badge.png"/>
 </tile>
 <tile id="222" type="O_GG_02">
  <image width="240" height="270" source="../sprites/menus/badge.png"/>
 </tile>
 <tile id="223" type="O_GG_03">
  <image width="240" height="270" source="../sprites/menus/badge.png"/>
 </tile>
 <tile id="224" type="O_GG_04">
  <image width="240" height="270" source="../sprites/menus/badge.png"/>
 </tile>
 <tile id="225" type="O_GG_05">
  <image width="240" height="270" source="../sprites/menus/badge.png"/>
 </tile>
 <tile id="226" type="O_GG_06">
  <image width="240" height="270" source="../sprites/menus/badge.png"/>
 </tile>
 <tile id="227" type="O_GG_07">
  <image width="240" height="270" source="../sprites/menus/badge.png"/>
 </tile>
 <tile id="228" type="O_LVLS_BASICS">
  <image width="196" height="221" source="../sprites/menus/button_pack_basics.png"/>
 </tile>
 <tile id="229" type="O_LVLS_EXPERTS">
  <image width="196" height="221" source="../sprites/menus/button_pack_experts.png"/>
 </tile>
 <tile id="230" type="O_LVLS_CLASSICS">
  <image width="196" height="221" source="../sprites/menus/button_pack_classics.png"/>
 </tile>
 <tile id="231" type="O_FONDO_GRAPHICS">
  <image width="1480" height="720" source="../sprites/menus/options_panel.png"/>
 </tile>
 <tile id="232" type="O_DECO_GRAFICOS">
  <image width="900" height="220" source="../sprites/menus/options_heading.png"/>
 </tile>
 <tile id="233" type="O_QUADRIX_DECO">
  <image width="660" height="180" source="../rooms/stills/options_sheet.png"/>
 </tile>
 <tile id="234" type="O_FANTASY_DECO">
  <image width="660" height="180" source="../rooms/stills/options_sheet.png"/>
 </tile>
 <tile id="235" type="O_PARTICLES_DECO">
  <image width="660" height="180" source="../rooms/stills/options_sheet.png"/>
 </tile>
 <tile id="236" type="O_LOW_DETAIL_DECO">
  <image width="660" height="180" source="../rooms/stills/options_sheet.png"/>
 </tile>
 <tile id="237" type="O_RTX_DECO">
  <image width="660" height="180" source="../rooms/stills/options_sheet.png"/>
 </tile>
 <tile id="238" type="O_SOUNDS_DECO">
  <image width="660" height="180" source="../rooms/stills/options_sheet.png"/>
 </tile>
 <tile id="240" type="O_FONDO_ICONOS_XD">
  <image width="1312" height="266" source="../sprites/menus/icon_tab_bar.png"/>
 </tile>
 <tile id="241" type="O_CUBOS_SELECTOR">
  <image width="140" height="140" source="../rooms/stills/S_PLAYER_01.png"/>
 </tile>
 <tile id="242" type="O_NAVES_SELECTOR">
  <image width="196" height="154" source="../rooms/stills/S_PLAYER_02.png"/>
 </tile>
 <tile id="243" type="O_UFO_SELECTOR">
  <image width="196" height="182" source="../rooms/stills/S_PLAYER_03.png"/>
 </tile>
 <tile id="244" type="O_BALLS_SELECTOR">
  <image width="154" height="154" source="../rooms/stills/S_PLAYER_04.png"/>
 </tile>
 <tile id="245" type="O_WAVES_SELECTOR">
  <image width="154" height="140" source="../rooms/stills/S_PLAYER_05.png"/>
 </tile>
 <tile id="246" type="O_DECO_ICONOS_01">
  <image width="200" height="200" source="../sprites/menus/icon_ring.png"/>
 </tile>
 <tile id="247" type="CUBO_01">
  <image width="140" height="140" source="../rooms/stills/S_PLAYER_01.png"/>
 </tile>
 <tile id="253" type="O_LEFT_ICONS">
  <image width="150" height="220" source="../sprites/menus/S_FLECHA_LEVELS.png"/>
 </tile>
 <tile id="254" type="O_RIGTH_ICONS">
  <image width="150" height="220" source="../sprites/menus/S_FLECHA_LEVELS_ALREVES_ALV.png"/>
 </tile>
 <tile id="255" type="O_CREDITOS_ICONOS">
  <image width="400" height="140" source="../sprites/menus/button_gallery.png"/>
 </tile>
 <tile id="263" type="Carga_Especial">
  <image width="64" height="64" source="../sprites/hud/cover.png"/>
 </tile>
 <tile id="264" type="O_MUERTE_01">
  <image width="260" height="260" source="../rooms/stills/death.png"/>
 </tile>
 <tile id="266" type="O_PISO_01">
  <image width="100" height="100" source="../sprites/course/block_floor.png"/>
 </tile>
 <tile id="272" type="O_RESPLANDOR_XD">
  <image width="16" height="16" source="../rooms/stills/S_RESPLANDOR.png"/>
 </tile>
 <tile id="273" type="O_RESPLANDO_XD2">
  <image width="16" height="16" source="../rooms/stills/s_resplandor_2.png"/>
 </tile>
 <tile id="274" type="O_DECO_ORBE_AMARILLA">
  <image width="192" height="192" source="../rooms/stills/burst.png"/>
 </tile>
 <tile id="275" type="O_PARTICULA_VELOCIDAD">
  <image width="160" height="10" source="../rooms/stills/streak.png"/>
 </tile>
 <tile id="276" type="obj_particle1">
  <image width="40" height="40" source="../sprites/effects/mote.png"/>
 </tile>
 <tile id="277" type="o_cuadrado_blanco_xddd">
  <image width="32" height="32" source="../sprites/effects/trail_square.png"/>
 </tile>
 <tile id="278" type="o_cuadrado_blanco_2">
  <image width="32" height="32" source="../sprites/effects/trail_square.png"/>
 </tile>
 <tile id="279" type="particula_view_xdd">
  <image width="32" height="32" source="../sprites/effects/view_mote.png"/>
 </tile>
 <tile id="280" type="particula_view_xdd2">
  <image width="32" height="32" source="../sprites/effects/view_mote.png"/>
 </tile>
 <tile id="281" type="O_PARTICULA_ACTS">
  <image width="220" height="220" source="../sprites/effects/spark.png"/>
 </tile>
 <tile id="282" type="O_ONDA">
  <image width="360" height="360" source="../sprites/effects/ring.png"/>
 </tile>
 <tile id="283" type="O_RAYITO_XD">
  <image width="264" height="264" source="../rooms/stills/ray.png"/>
 </tile>
 <tile id="285" type="O_FLAMITA_XD">
  <image width="210" height="105" source="../rooms/stills/flame.png"/>
 </tile>
 <tile id="286" type="O_PAUSE">
  <image width="150" height="150" source="../sprites/hud/S_PAUSE.png"/>
 </tile>
 <tile id="287" type="P_CAPA_XD">
  <image width="1335" height="750" source="../sprites/hud/S_CAPA.png"/>
 </tile>
 <tile id="288" type="P_PLAY">
  <image width="330" height="330" source="../sprites/hud/S_PLAY.png"/>
 </tile>
 <tile id="289" type="P_MENU">
  <image width="330" height="330" source="../sprites/hud/S_MENU_VUELVE.png"/>
 </tile>
 <tile id="290" type="P_RESET">
  <image width="330" height="330" source="../sprites/hud/S_RESET.png"/>
 </tile>
 <tile id="291" type="P_PRATICE">
  <image width="330" height="330" source="../rooms/stills/S_PRACTICE.png"/>
 </tile>
 <tile id="292" type="O_BANDERITA_XD">
  <image width="120" height="168" source="../sprites/course/checkpoint_flag.png"/>
 </tile>
 <tile id="293" type="O_PUNTO_PRACTICA">
  <image width="50" height="50" source="../sprites/editor/trigger_checkpoint.png"/>
 </tile>
 <tile id="296" type="O_BOSS_01">
  <image width="400" height="400" source="../sprites/minigame/boss_left.png"/>
 </tile>
 <tile id="297" type="O_BOSS_02">
  <image width="400" height="400" source="../sprites/minigame/boss_right.png"/>
 </tile>
 <tile id="298" type="O_BOSS_03">
  <image width="400" height="400" source="../sprites/minigame/boss_merged.png"/>
 </tile>
 <tile id="299" type="O_BOTON_ABAJO">
  <image width="220" height="220" source="../rooms/stills/joystick_zone.png"/>
 </tile>
 <tile id="300" type="O_BOTON_ARRIBA">
  <image width="220" height="220" source="../rooms/stills/joystick_zone.png"/>
 </tile>
 <tile id="301" type="O_BOTON_CENTRO">
  <image width="220" height="220" source="../rooms/stills/joystick_zone.png"/>
 </tile>
 <tile id="302" type="O_BOTON_DERECHA">
  <image width="220" height="220" source="../rooms/stills/joystick_zone.png"/>
 </tile>
 <tile id="303" type="O_BOTON_DERERRIBA">
  <image width="220" height="220" source="../rooms/stills/joystick_zone.png"/>
 </tile>
 <tile id="304" type="O_BOTON_IZQUIERBAJO">
  <image width="220" height="220" source="../rooms/stills/joystick_zone.png"/>
 </tile>
 <tile id="305" type="O_BOTON_IZQUIERDA">
  <image width="220" height="220" source="../rooms/stills/joystick_zone.png"/>
 </tile>
 <tile id="306" type="O_BOTON_IZQUIERDIBA">
  <image width="220" height="220" source="../rooms/stills/joystick_zone.png"/>
 </tile>
 <tile id="307" type="O_BOTON_REREBAJO">
  <image width="220" height="220" source="../rooms/stills/joystick_zone.png"/>
 </tile>
 <tile id="308" type="O_JOISTICK">
  <image width="160" height="160" source="../sprites/minigame/joystick_knob.png"/>
 </tile>
 <tile id="309" type="O_BOTON_SALTO">
  <image width="200" height="200" source="../sprites/minigame/leap_button.png"/>
 </tile>
 <tile id="311" type="O_PLAYER_01_new">
  <image width="128" height="104" source="../sprites/minigame/dodger.png"/>
 </tile>
 <tile id="312" type="O_OBSTACULO">
  <image width="8" height="8" source="../sprites/minigame/obstacle.png"/>
 </tile>
 <tile id="313" type="O_RESPLANDOR_01">
  <image width="96" height="54" source="../rooms/stills/red_flash.png"/>
 </tile>
 <tile id="314" type="O_DECO_01">
  <image width="960" height="120" source="../rooms/stills/corner_banner.png"/>
 </tile>
 <tile id="315" type="O_DECO_02">
  <image width="260" height="260" source="../rooms/stills/centre_burst.png"/>
 </tile>
 <tile id="326" type="O_ENE_01">
  <image width="140" height="140" source="../sprites/minigame/turret.png"/>
 </tile>
 <tile id="327" type="O_ENE_02">
  <image width="100" height="100" source="../sprites/minigame/shot_small.png"/>
 </tile>
 <tile id="328" type="O_ENE_03">
  <image width="300" height="260" source="../rooms/stills/S_ENE_03.png"/>
 </tile>
 <tile id="329" type="O_ENE_04">
  <image width="100" height="100" source="../rooms/stills/mine.png"/>
 </tile>
 <tile id="330" type="O_ENE_05">
  <image width="136" height="136" source="../sprites/minigame/train_head.png"/>
 </tile>
 <tile id="331" type="O_ENE_REAL">
  <image width="106" height="106" source="../sprites/minigame/train_follower.png"/>
 </tile>
 <tile id="332" type="O_ENE_06">
  <image width="166" height="166" source="../sprites/minigame/launcher.png"/>
 </tile>
 <tile id="333" type="O_ENE_06_REAL">
  <image width="84" height="326" source="../sprites/minigame/rocket.png"/>
 </tile>
 <tile id="334" type="O_ENE_07">
  <image width="60" height="648" source="../rooms/stills/strike.png"/>
 </tile>
 <tile id="335" type="O_ENE_08">
  <image width="300" height="260" source="../rooms/stills/S_ENE_03.png"/>
 </tile>
 <tile id="336" type="O_ENE_09">
  <image width="78" height="78" source="../sprites/minigame/shot_large.png"/>
 </tile>
 <tile id="337" type="O_ENE_10">
  <image width="240" height="240" source="../sprites/minigame/turret_growing.png"/>
 </tile>
 <tile id="340" type="O_FONDO_GANADORES">
  <image width="1260" height="900" source="../sprites/menus/gallery_frame.png"/>
 </tile>
 <tile id="341" type="O_GANADOR_01">
  <image width="1152" height="648" source="../rooms/stills/gallery.png"/>
 </tile>
 <tile id="342" type="O_LEFT_WINNERS">
  <image width="150" height="220" source="../sprites/menus/S_FLECHA_LEVELS.png"/>
 </tile>
 <tile id="343" type="O_RIGTH_WINNERS">
  <image width="150" height="220" source="../sprites/menus/S_FLECHA_LEVELS_ALREVES_ALV.png"/>
 </tile>
 <tile id="344" type="splash_wordmark">
  <image width="1160" height="400" source="../sprites/screens/splash_wordmark.png"/>
 </tile>
 <tile id="345" type="icon_grid">
  <image width="1312" height="850" source="../sprites/menus/icon_grid.png"/>
 </tile>
</tileset>
