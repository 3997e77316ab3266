<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="river" tilewidth="1500" tileheight="720" tilecount="31" columns="0" objectalignment="topleft">
 <tile id="0">
  <image width="1280" height="720" source="../sprites/river/river_sky.png"/>
 </tile>
 <tile id="1">
  <image width="1500" height="250" source="../sprites/river/river_hills.png"/>
 </tile>
 <tile id="2">
  <image width="1250" height="225" source="../sprites/river/river_shore.png"/>
 </tile>
 <tile id="3">
  <image width="480" height="480" source="../sprites/river/river_willow.png"/>
 </tile>
 <tile id="4">
  <image width="420" height="350" source="../sprites/river/river_house.png"/>
 </tile>
 <tile id="5">
  <image width="306" height="102" source="../sprites/river/river_house_lights.png"/>
 </tile>
 <tile id="6">
  <image width="350" height="490" source="../sprites/river/river_teahouse.png"/>
 </tile>
 <tile id="7">
  <image width="252" height="240" source="../sprites/river/river_teahouse_lights.png"/>
 </tile>
 <tile id="8">
  <image width="315" height="280" source="../sprites/river/river_boat.png"/>
 </tile>
 <tile id="9">
  <image width="54" height="54" source="../sprites/river/river_boat_lights.png"/>
 </tile>
 <tile id="10">
  <image width="544" height="240" source="../sprites/river/river_bridge.png"/>
 </tile>
 <tile id="11">
  <image width="216" height="66" source="../sprites/river/river_bridge_lights.png"/>
 </tile>
 <tile id="12">
  <image width="352" height="320" source="../sprites/river/river_blossom.png"/>
 </tile>
 <tile id="13">
  <image width="260" height="140" source="../sprites/river/river_blossom_lights.png"/>
 </tile>
 <tile id="14">
  <image width="400" height="112" source="../sprites/river/river_floats.png"/>
 </tile>
 <tile id="15">
  <image width="210" height="210" source="../sprites/river/river_sky_lanterns.png"/>
 </tile>
 <tile id="16">
  <image width="375" height="115" source="../sprites/river/river_cloud.png"/>
 </tile>
 <tile id="17">
  <image width="240" height="240" source="../sprites/river/river_reeds.png"/>
 </tile>
 <tile id="18">
  <image width="160" height="360" source="../sprites/river/river_post.png"/>
 </tile>
 <tile id="19">
  <image width="104" height="104" source="../sprites/river/river_post_lights.png"/>
 </tile>
 <tile id="20">
  <image width="600" height="150" source="../sprites/river/river_water.png"/>
 </tile>
 <tile id="21">
  <image width="16" height="16" source="../sprites/river/river_deep.png"/>
 </tile>
 <tile id="22">
  <image width="480" height="608" source="../sprites/river/river_gate.png"/>
 </tile>
 <tile id="23">
  <image width="385" height="150" source="../sprites/river/river_gate_lanterns.png"/>
 </tile>
 <tile id="24">
  <image width="190" height="165" source="../sprites/river/river_gate_lights.png"/>
 </tile>
 <tile id="25">
  <image width="544" height="512" source="../sprites/river/river_sign.png"/>
 </tile>
 <tile id="26">
  <image width="96" height="120" source="../sprites/river/river_sign_lantern.png"/>
 </tile>
 <tile id="27">
  <image width="480" height="176" source="../sprites/river/river_sign_jump.png"/>
 </tile>
 <tile id="28">
  <image width="480" height="176" source="../sprites/river/river_sign_hop.png"/>
 </tile>
 <tile id="29">
  <image width="480" height="176" source="../sprites/river/river_sign_fly.png"/>
 </tile>
 <tile id="30">
  <image width="480" height="176" source="../sprites/river/river_sign_orb.png"/>
 </tile>
</tileset>
