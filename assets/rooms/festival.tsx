<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="festival" tilewidth="1500" tileheight="896" tilecount="30" columns="0" objectalignment="topleft">
 <tile id="0">
  <image width="1280" height="720" source="../sprites/festival/festival_sky.png"/>
 </tile>
 <tile id="1">
  <image width="1500" height="265" source="../sprites/festival/festival_skyline.png"/>
 </tile>
 <tile id="2">
  <image width="1250" height="230" source="../sprites/festival/festival_roofs.png"/>
 </tile>
 <tile id="3">
  <image width="490" height="406" source="../sprites/festival/festival_houses.png"/>
 </tile>
 <tile id="4">
  <image width="378" height="186" source="../sprites/festival/festival_houses_lights.png"/>
 </tile>
 <tile id="5">
  <image width="192" height="544" source="../sprites/festival/festival_tower.png"/>
 </tile>
 <tile id="6">
  <image width="108" height="198" source="../sprites/festival/festival_tower_lights.png"/>
 </tile>
 <tile id="7">
  <image width="525" height="581" source="../sprites/festival/festival_wheel.png"/>
 </tile>
 <tile id="8">
  <image width="285" height="285" source="../sprites/festival/festival_wheel_lights.png"/>
 </tile>
 <tile id="9">
  <image width="350" height="350" source="../sprites/festival/festival_wheel_cabins.png"/>
 </tile>
 <tile id="10">
  <image width="385" height="336" source="../sprites/festival/festival_carousel.png"/>
 </tile>
 <tile id="11">
  <image width="312" height="138" source="../sprites/festival/festival_carousel_lights.png"/>
 </tile>
 <tile id="12">
  <image width="425" height="275" source="../sprites/festival/festival_bunting.png"/>
 </tile>
 <tile id="13">
  <image width="486" height="108" source="../sprites/festival/festival_bunting_lights.png"/>
 </tile>
 <tile id="14">
  <image width="396" height="102" source="../sprites/festival/festival_bunting_lanterns.png"/>
 </tile>
 <tile id="15">
  <image width="270" height="270" source="../sprites/festival/festival_burst.png"/>
 </tile>
 <tile id="16">
  <image width="240" height="300" source="../sprites/festival/festival_willow_burst.png"/>
 </tile>
 <tile id="17">
  <image width="175" height="231" source="../sprites/festival/festival_balloon.png"/>
 </tile>
 <tile id="18">
  <image width="96" height="96" source="../sprites/festival/festival_balloon_lights.png"/>
 </tile>
 <tile id="19">
  <image width="375" height="115" source="../sprites/festival/festival_smoke.png"/>
 </tile>
 <tile id="20">
  <image width="160" height="344" source="../sprites/festival/festival_lamp.png"/>
 </tile>
 <tile id="21">
  <image width="184" height="96" source="../sprites/festival/festival_lamp_lights.png"/>
 </tile>
 <tile id="22">
  <image width="360" height="160" source="../sprites/festival/festival_railing.png"/>
 </tile>
 <tile id="23">
  <image width="600" height="150" source="../sprites/festival/festival_tiles.png"/>
 </tile>
 <tile id="24">
  <image width="800" height="896" source="../sprites/festival/festival_deep.png"/>
 </tile>
 <tile id="25">
  <image width="480" height="608" source="../sprites/festival/festival_gate.png"/>
 </tile>
 <tile id="26">
  <image width="245" height="175" source="../sprites/festival/festival_gate_lanterns.png"/>
 </tile>
 <tile id="27">
  <image width="255" height="200" source="../sprites/festival/festival_gate_lights.png"/>
 </tile>
 <tile id="28">
  <image width="455" height="350" source="../sprites/festival/festival_arcade.png"/>
 </tile>
 <tile id="29">
  <image width="342" height="162" source="../sprites/festival/festival_arcade_lights.png"/>
 </tile>
</tileset>
