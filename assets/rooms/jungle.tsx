<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="jungle" tilewidth="1500" tileheight="720" tilecount="23" columns="0" objectalignment="topleft">
 <tile id="0">
  <image width="1280" height="720" source="../sprites/jungle/jungle_sky.png"/>
 </tile>
 <tile id="1">
  <image width="1500" height="275" source="../sprites/jungle/jungle_temples.png"/>
 </tile>
 <tile id="2">
  <image width="1250" height="230" source="../sprites/jungle/jungle_treeline.png"/>
 </tile>
 <tile id="3">
  <image width="416" height="480" source="../sprites/jungle/jungle_palm.png"/>
 </tile>
 <tile id="4">
  <image width="420" height="350" source="../sprites/jungle/jungle_leaves.png"/>
 </tile>
 <tile id="5">
  <image width="525" height="406" source="../sprites/jungle/jungle_ruin.png"/>
 </tile>
 <tile id="6">
  <image width="240" height="210" source="../sprites/jungle/jungle_ruin_lights.png"/>
 </tile>
 <tile id="7">
  <image width="288" height="320" source="../sprites/jungle/jungle_idol.png"/>
 </tile>
 <tile id="8">
  <image width="138" height="78" source="../sprites/jungle/jungle_idol_lights.png"/>
 </tile>
 <tile id="9">
  <image width="300" height="300" source="../sprites/jungle/jungle_roots.png"/>
 </tile>
 <tile id="10">
  <image width="120" height="450" source="../sprites/jungle/jungle_trunk.png"/>
 </tile>
 <tile id="11">
  <image width="630" height="330" source="../sprites/jungle/jungle_canopy.png"/>
 </tile>
 <tile id="12">
  <image width="410" height="70" source="../sprites/jungle/jungle_canopy_lights.png"/>
 </tile>
 <tile id="13">
  <image width="280" height="264" source="../sprites/jungle/jungle_orchids.png"/>
 </tile>
 <tile id="14">
  <image width="272" height="192" source="../sprites/jungle/jungle_orchids_lights.png"/>
 </tile>
 <tile id="15">
  <image width="300" height="198" source="../sprites/jungle/jungle_fireflies.png"/>
 </tile>
 <tile id="16">
  <image width="360" height="224" source="../sprites/jungle/jungle_fern.png"/>
 </tile>
 <tile id="17">
  <image width="320" height="240" source="../sprites/jungle/jungle_taro.png"/>
 </tile>
 <tile id="18">
  <image width="600" height="150" source="../sprites/jungle/jungle_ground.png"/>
 </tile>
 <tile id="19">
  <image width="16" height="16" source="../sprites/jungle/jungle_deep.png"/>
 </tile>
 <tile id="20">
  <image width="480" height="608" source="../sprites/jungle/jungle_gate.png"/>
 </tile>
 <tile id="21">
  <image width="335" height="170" source="../sprites/jungle/jungle_gate_flowers.png"/>
 </tile>
 <tile id="22">
  <image width="290" height="325" source="../sprites/jungle/jungle_gate_lights.png"/>
 </tile>
</tileset>
