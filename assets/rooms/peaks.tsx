<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="peaks" tilewidth="1500" tileheight="720" tilecount="24" columns="0" objectalignment="topleft">
 <tile id="0">
  <image width="1280" height="720" source="../sprites/peaks/peaks_sky.png"/>
 </tile>
 <tile id="1">
  <image width="1500" height="290" source="../sprites/peaks/peaks_range.png"/>
 </tile>
 <tile id="2">
  <image width="1250" height="230" source="../sprites/peaks/peaks_ridge.png"/>
 </tile>
 <tile id="3">
  <image width="280" height="490" source="../sprites/peaks/peaks_pine.png"/>
 </tile>
 <tile id="4">
  <image width="630" height="270" source="../sprites/peaks/peaks_bridge.png"/>
 </tile>
 <tile id="5">
  <image width="240" height="66" source="../sprites/peaks/peaks_bridge_lights.png"/>
 </tile>
 <tile id="6">
  <image width="320" height="416" source="../sprites/peaks/peaks_shrine.png"/>
 </tile>
 <tile id="7">
  <image width="186" height="150" source="../sprites/peaks/peaks_shrine_lights.png"/>
 </tile>
 <tile id="8">
  <image width="448" height="384" source="../sprites/peaks/peaks_bent_pine.png"/>
 </tile>
 <tile id="9">
  <image width="425" height="250" source="../sprites/peaks/peaks_flags.png"/>
 </tile>
 <tile id="10">
  <image width="468" height="138" source="../sprites/peaks/peaks_flags_lights.png"/>
 </tile>
 <tile id="11">
  <image width="468" height="180" source="../sprites/peaks/peaks_flags_pennants.png"/>
 </tile>
 <tile id="12">
  <image width="245" height="280" source="../sprites/peaks/peaks_kite.png"/>
 </tile>
 <tile id="13">
  <image width="375" height="115" source="../sprites/peaks/peaks_cloud.png"/>
 </tile>
 <tile id="14">
  <image width="500" height="90" source="../sprites/peaks/peaks_cloud_long.png"/>
 </tile>
 <tile id="15">
  <image width="300" height="138" source="../sprites/peaks/peaks_cranes.png"/>
 </tile>
 <tile id="16">
  <image width="240" height="176" source="../sprites/peaks/peaks_grass.png"/>
 </tile>
 <tile id="17">
  <image width="160" height="256" source="../sprites/peaks/peaks_cairn.png"/>
 </tile>
 <tile id="18">
  <image width="72" height="80" source="../sprites/peaks/peaks_cairn_lights.png"/>
 </tile>
 <tile id="19">
  <image width="600" height="150" source="../sprites/peaks/peaks_ground.png"/>
 </tile>
 <tile id="20">
  <image width="16" height="16" source="../sprites/peaks/peaks_deep.png"/>
 </tile>
 <tile id="21">
  <image width="480" height="608" source="../sprites/peaks/peaks_gate.png"/>
 </tile>
 <tile id="22">
  <image width="315" height="110" source="../sprites/peaks/peaks_gate_lanterns.png"/>
 </tile>
 <tile id="23">
  <image width="215" height="150" source="../sprites/peaks/peaks_gate_lights.png"/>
 </tile>
</tileset>
