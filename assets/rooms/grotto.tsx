<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="grotto" tilewidth="1280" tileheight="2200" tilecount="25" columns="0" objectalignment="topleft">
 <tile id="0">
  <image width="1280" height="720" source="../sprites/grotto/grotto_sky.png"/>
 </tile>
 <tile id="1">
  <image width="1000" height="380" source="../sprites/grotto/grotto_columns.png"/>
 </tile>
 <tile id="2">
  <image width="1250" height="200" source="../sprites/grotto/grotto_terraces.png"/>
 </tile>
 <tile id="3">
  <image width="420" height="455" source="../sprites/grotto/grotto_mushroom.png"/>
 </tile>
 <tile id="4">
  <image width="354" height="264" source="../sprites/grotto/grotto_mushroom_lights.png"/>
 </tile>
 <tile id="5">
  <image width="280" height="240" source="../sprites/grotto/grotto_caps.png"/>
 </tile>
 <tile id="6">
  <image width="192" height="108" source="../sprites/grotto/grotto_caps_lights.png"/>
 </tile>
 <tile id="7">
  <image width="315" height="280" source="../sprites/grotto/grotto_crystals.png"/>
 </tile>
 <tile id="8">
  <image width="294" height="240" source="../sprites/grotto/grotto_crystals_lights.png"/>
 </tile>
 <tile id="9">
  <image width="330" height="348" source="../sprites/grotto/grotto_stalagmites.png"/>
 </tile>
 <tile id="10">
  <image width="480" height="360" source="../sprites/grotto/grotto_falls.png"/>
 </tile>
 <tile id="11">
  <image width="370" height="285" source="../sprites/grotto/grotto_falls_lights.png"/>
 </tile>
 <tile id="12">
  <image width="270" height="330" source="../sprites/grotto/grotto_stalactite.png"/>
 </tile>
 <tile id="13">
  <image width="198" height="168" source="../sprites/grotto/grotto_stalactite_lights.png"/>
 </tile>
 <tile id="14">
  <image width="225" height="375" source="../sprites/grotto/grotto_shaft.png"/>
 </tile>
 <tile id="15">
  <image width="300" height="240" source="../sprites/grotto/grotto_threads.png"/>
 </tile>
 <tile id="16">
  <image width="200" height="150" source="../sprites/grotto/grotto_spores.png"/>
 </tile>
 <tile id="17">
  <image width="240" height="224" source="../sprites/grotto/grotto_ferns.png"/>
 </tile>
 <tile id="18">
  <image width="280" height="160" source="../sprites/grotto/grotto_pebbles.png"/>
 </tile>
 <tile id="19">
  <image width="150" height="96" source="../sprites/grotto/grotto_pebbles_lights.png"/>
 </tile>
 <tile id="20">
  <image width="600" height="150" source="../sprites/grotto/grotto_ground.png"/>
 </tile>
 <tile id="21">
  <image width="100" height="2200" source="../sprites/grotto/grotto_deep.png"/>
 </tile>
 <tile id="22">
  <image width="480" height="608" source="../sprites/grotto/grotto_gate.png"/>
 </tile>
 <tile id="23">
  <image width="370" height="365" source="../sprites/grotto/grotto_gate_lanterns.png"/>
 </tile>
 <tile id="24">
  <image width="365" height="265" source="../sprites/grotto/grotto_gate_lights.png"/>
 </tile>
</tileset>
